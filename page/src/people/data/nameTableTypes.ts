// The shapes of the name tables: the stored form the page build fills in
// (builtNameTables.ts, beside this file) and the culture rows inside it.
// nameTables.ts makes and reads them; types only, so the stored module and
// the builder share them without importing each other.

/** A culture: its three name lists as "/" texts, its art style and everyday occupations. */
export interface CultureProfile {
  male: string;
  female: string;
  family: string;
  art: string;
  jobs: string;
}

/** The name tables as plain data, maps as entry lists in their order: the form the page build stores. */
export interface StoredNameTables {
  cultureProfiles: Record<string, CultureProfile>;
  cultureNames: Record<string, [string[], string[], string[]]>;
  /** Culture key → [name, first birth year, last birth year, list kind it dates or none] of its dated names. */
  nameSpans: Record<string, [string, number, number, ("given" | "family")?][]>;
  /** Culture key → how many leading names of the male, female and family lists take a draw's place. */
  placedCounts: Record<string, [number, number, number]>;
  /** Culture key → its groups of given names and the family names they go with. */
  nameGroups: Record<string, [string[], string[]][]>;
  syllableCompounds: [string, string][];
  romanizationMaps: [string, [string, string][]][];
  nativeNameMaps: [string, [string, [string, string][]][]][];
}
