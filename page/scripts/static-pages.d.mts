export interface MakerLink {
  id: string;
  label: string;
  url: string;
}
export interface MakerSettings {
  name: string;
  site: string;
  links: MakerLink[];
}
export interface SecurityPolicy {
  header: string[];
  meta: string[];
}
export interface PageSettings {
  maker: MakerSettings;
  policy: SecurityPolicy;
  fontLicence: string;
}
export function escapeMarkup(text: string): string;
export function readSettings(): PageSettings;
export function pageValues(settings: PageSettings): Record<string, string>;
export function renderPage(text: string, values: Record<string, string>): string;
