// The figure table's whole build from the authored files: the text of
// data/figures/stored.ts with every problem and note found on the way.
// Deterministic: the same files give the same text.

import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { authoredProfileSources } from "../../data/figures/authored/profiles";
import { addedFamousRows, FamousColumn } from "../../src/figures/numbers";
import { initBirthEpochs } from "../../src/people/epochs";
import {
  applyCorrections,
  buildTables,
  mergeFigures,
  parseFigureFile,
  type RawFigure,
  renderStoredModule,
  shortfalls,
} from "./tableBuilder";

export const figuresFolder = fileURLToPath(new URL("../../data/figures/", import.meta.url));

export interface StoredBuild {
  /** The module's text. */
  text: string;
  /** Rows and corrections refused. */
  problems: string[];
  /** Counts that differ from the planned category, region and living counts. */
  shortfalls: string[];
  /** What the merge and the table build report. */
  notes: string[];
  /** Progress lines (files read and applied). */
  log: string[];
  figureCount: number;
}

/** Builds the stored figure module from data/figures/figures-*.tsv (groups in name order) and corrections-*.tsv. */
export function buildStoredFigures(folder = figuresFolder): StoredBuild {
  const names = readdirSync(folder).sort();
  const log: string[] = [];
  const texts = new Map<string, string>();
  for (const file of names.filter((name) => /^figures-[A-Z]\.tsv$/.test(name))) {
    texts.set(file.slice("figures-".length, -".tsv".length), readFileSync(join(folder, file), "utf8"));
  }
  // Corrections found after a group finished its file: corrections-*.tsv, in name order.
  const problems: string[] = [];
  let corrected = texts;
  for (const file of names.filter((name) => /^corrections-.*\.tsv$/.test(name))) {
    const result = applyCorrections(corrected, readFileSync(join(folder, file), "utf8"));
    corrected = result.files;
    problems.push(...result.problems.map((p) => `${file}: ${p}`));
    log.push(`${file} applied`);
  }
  const groups: RawFigure[][] = [];
  for (const [group, text] of corrected) {
    const parsed = parseFigureFile(text, group);
    groups.push(parsed.figures);
    problems.push(...parsed.problems);
    log.push(`figures-${group}.tsv: ${parsed.figures.length} rows, ${parsed.problems.length} problems`);
  }
  const merged = mergeFigures(groups);
  initBirthEpochs();
  // The last card's talent rows are its authored talents; their ranks are taken.
  const lastName = addedFamousRows[1]![FamousColumn.originalName];
  const tables = buildTables(merged.figures, authoredProfileSources[lastName]?.[2] ?? []);
  return {
    text: renderStoredModule(tables),
    problems,
    shortfalls: shortfalls(merged.figures),
    notes: [...merged.notes, ...tables.notes],
    log,
    figureCount: tables.rows.length,
  };
}
