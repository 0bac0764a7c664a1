// The maker's build setting: name, public address and the three outside
// links that the author sheet shows and the desktop shell lets open.

import maker from "../../../config/maker.json";

export interface MakerLink {
  readonly id: string;
  readonly label: string;
  readonly url: string;
}

export const makerName: string = maker.name;
export const makerLinks: readonly MakerLink[] = maker.links;

/** The value shown beside a link's label: the address without its scheme. */
export function linkValue(url: string): string {
  return url.replace(/^mailto:/, "").replace(/^https?:\/\//, "");
}
