// The words of the desktop shell's file dialogs, in the player's language:
// the title, the label of the file type and the suggested file name go with
// each save-file command that shows a dialog, and the shell shows those that
// are safe there (a plain file name of its form, short texts), its own
// English words otherwise. The browser's download takes the same name.

import { translate } from "../i18n/translate";
import { type SaveExtension, saveFileName, saveNameLead } from "./format";

/** The dialogs' titles: the About sheet's buttons that open them. */
export const dialogTitles = { export: "导出存档", import: "导入存档" } as const;

/** What the shell's dialog shows, as the commands take it under `dialog`. */
export interface DialogWords {
  title: string;
  filter: string;
  /** The suggested name of a save dialog. */
  name?: string;
}

/** The file type's label: the name's lead as words, then its extensions ("Vessaryn Spielstand (.cards)"). */
function fileTypeLabel(extensions: readonly SaveExtension[], language?: string): string {
  const words = translate(saveNameLead, language).replace(/-$/, "").replace("-", " ");
  return words + " (" + extensions.join(", ") + ")";
}

/** The save dialog of an export in one form. */
export function exportDialogWords(extension: SaveExtension, now: Date = new Date(), language?: string): DialogWords {
  return {
    title: translate(dialogTitles.export, language),
    filter: fileTypeLabel([extension], language),
    name: saveFileName(extension, now, language),
  };
}

/** The open dialog of an import, which takes either form. */
export function importDialogWords(language?: string): DialogWords {
  return { title: translate(dialogTitles.import, language), filter: fileTypeLabel([".cards", ".json"], language) };
}
