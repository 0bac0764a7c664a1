// Text placed into page markup. Card data, typed names, imported text and
// settings reach markup only escaped: through escapeHtml, or as values of the
// `html` template, which escapes everything that is not already Markup. The
// dialog takes Markup or DOM nodes, never a plain string.

const entities: Record<string, string> = {
  "&": "&amp;",
  "<": "&lt;",
  ">": "&gt;",
  '"': "&quot;",
  "'": "&#39;",
};

/** The text with & < > " and ' written as character references, safe in element content and quoted attributes. */
export function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => entities[c] ?? c);
}

/** Markup built only from the game's own fixed markup and escaped values. */
export class Markup {
  private constructor(readonly text: string) {}

  /** The game's own fixed markup (icons, tables written in the sources), taken as it is. */
  static fixed(text: string): Markup {
    return new Markup(text);
  }

  /** Joins markup parts, as for a list of rows. */
  static join(parts: readonly Markup[]): Markup {
    return new Markup(parts.map((part) => part.text).join(""));
  }

  toString(): string {
    return this.text;
  }
}

/** A markup template: every value is escaped unless it is already Markup. */
export function html(strings: TemplateStringsArray, ...values: readonly (Markup | string | number)[]): Markup {
  let text = strings[0]!;
  values.forEach((value, i) => {
    text += (value instanceof Markup ? value.text : escapeHtml(String(value))) + strings[i + 1]!;
  });
  return Markup.fixed(text);
}
