export const pageFloors: readonly (readonly string[])[];
export function areaOf(pageDir: string, file: string): string | null;
export function isRulesFile(pageDir: string, file: string): boolean;
export function domUses(file: string, text?: string): string[];
export function sourceFiles(folders: readonly string[]): string[];
export function importsOf(file: string, text?: string): string[];
export function layerFaults(pageDir: string, floors?: readonly (readonly string[])[]): string[];
