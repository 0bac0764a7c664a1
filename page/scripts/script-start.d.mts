export const scriptStartBanner: string;
