// The page's icon drawings: 24 × 24 stroke icons that take the colour of
// their text, and the dock's entry icons. Pure tables; the start-up fills the
// marked elements.

export const iconPaths = {
  star: '<path d="M12 2.5c.7 4.8 4.7 8.8 9.5 9.5-4.8.7-8.8 4.7-9.5 9.5-.7-4.8-4.7-8.8-9.5-9.5 4.8-.7 8.8-4.7 9.5-9.5z" fill="currentColor" stroke="none"/>',
  arrow: '<path d="M4.5 12h15M13.5 6l6 6-6 6"/>',
  back: '<path d="M19.5 12h-15M10.5 6l-6 6 6 6"/>',
  heart: '<path d="M12 19.8s-7.6-4.5-7.6-10.1A4.3 4.3 0 0 1 12 7.3a4.3 4.3 0 0 1 7.6 2.4c0 5.6-7.6 10.1-7.6 10.1z"/>',
  sound:
    '<path d="M4 9.5h3.4L12 5.6v12.8l-4.6-3.9H4z"/><path d="M15.4 9.2a4 4 0 0 1 0 5.6M18 6.6a7.6 7.6 0 0 1 0 10.8"/>',
  mute: '<path d="M4 9.5h3.4L12 5.6v12.8l-4.6-3.9H4z"/><path d="M15.8 9.6l4.8 4.8M20.6 9.6l-4.8 4.8"/>',
  info: '<circle cx="12" cy="12" r="8.6"/><path d="M12 10.8v5.6"/><circle cx="12" cy="7.7" r=".95" fill="currentColor" stroke="none"/>',
  mail: '<rect x="3.5" y="6" width="17" height="12.5" rx="2.2"/><path d="M4.6 7.6l7.4 5.8 7.4-5.8"/>',
  shield: '<path d="M12 3.4l7 2.7v5.5c0 4.3-2.9 7.6-7 9-4.1-1.4-7-4.7-7-9V6.1z"/><path d="M8.8 12.1l2.3 2.3 4.2-4.4"/>',
  saveOut:
    '<path d="M4.5 13.5v5a1.5 1.5 0 0 0 1.5 1.5h12a1.5 1.5 0 0 0 1.5-1.5v-5"/><path d="M12 15.5V3.8M7.8 8L12 3.8 16.2 8"/>',
  saveIn:
    '<path d="M4.5 13.5v5a1.5 1.5 0 0 0 1.5 1.5h12a1.5 1.5 0 0 0 1.5-1.5v-5"/><path d="M12 3.8v11.7M7.8 11.3l4.2 4.2 4.2-4.2"/>',
  author: '<circle cx="12" cy="8.3" r="3.9"/><path d="M4.6 20c.9-3.9 3.9-6.1 7.4-6.1s6.5 2.2 7.4 6.1"/>',
  gift: '<rect x="4.6" y="11" width="14.8" height="9" rx="1.4"/><path d="M3.4 7.6h17.2v3.4H3.4zM12 7.6V20"/><path d="M12 7.6c-1.4-3.3-5.3-3.7-5.3-1.5 0 1.5 2.7 1.5 5.3 1.5zm0 0c1.4-3.3 5.3-3.7 5.3-1.5 0 1.5-2.7 1.5-5.3 1.5z"/>',
} as const;

export type IconName = keyof typeof iconPaths;

export function isIconName(name: string): name is IconName {
  return Object.hasOwn(iconPaths, name);
}

/** The markup of one stroke icon; an unknown name gives an empty icon. */
export function makeIcon(name: string): string {
  const inner = isIconName(name) ? iconPaths[name] : "";
  return (
    '<svg viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.5" stroke-linecap="round"' +
    ' stroke-linejoin="round" aria-hidden="true">' +
    inner +
    "</svg>"
  );
}

const strokeOpen =
  '<svg viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true"';

/** The dock's entry icons, complete drawings. The gift keeps its own colours. */
export const entryIcons: Record<string, string> = {
  home:
    strokeOpen +
    ' stroke-width="1.65"><path d="M3.6 11.2L12 4.2l8.4 7"/><path d="M5.7 9.6v9.2a1.2 1.2 0 0 0 1.2 1.2h3.6v-5.4h3v5.4h3.6a1.2 1.2 0 0 0 1.2-1.2V9.6"/></svg>',
  binder:
    strokeOpen +
    ' stroke-width="1.5"><rect x="3.6" y="5.4" width="9.6" height="13.6" rx="1.6" transform="rotate(-11 8.4 12.2)"/>' +
    '<g transform="rotate(8 14.6 12.4)"><rect class="entry-card" x="9.8" y="5.4" width="9.6" height="13.6" rx="1.6" fill="currentColor"/>' +
    '<path class="entry-star" d="M14.6 9.2l.95 2 2.1.3-1.55 1.45.4 2.1-1.9-1.05-1.9 1.05.4-2.1-1.55-1.45 2.1-.3z" stroke="none"/></g></svg>',
  market:
    strokeOpen +
    ' stroke-width="1.5"><path d="M4.5 11.2V20h15v-8.8"/><path d="M3.2 9.4l1.9-4.9h13.8l1.9 4.9"/>' +
    '<path d="M3.2 9.4a2.2 2.2 0 0 0 4.4 0 2.2 2.2 0 0 0 4.4 0 2.2 2.2 0 0 0 4.4 0 2.2 2.2 0 0 0 4.4 0"/><path d="M10 20v-4.8h4V20"/></svg>',
  trophy:
    strokeOpen +
    ' stroke-width="1.5"><path d="M7.6 4.4h8.8v4.8a4.4 4.4 0 0 1-8.8 0z"/><path d="M7.6 6.4H5.1a2.6 2.6 0 0 0 2.9 3.9M16.4 6.4h2.5a2.6 2.6 0 0 1-2.9 3.9"/>' +
    '<path d="M12 13.6v3.2M8.6 20h6.8l-.9-3.2H9.5z"/></svg>',
  gift:
    '<svg viewBox="0 0 24 24" aria-hidden="true"><rect x="4.2" y="10.6" width="15.6" height="9.6" rx="1.6" fill="#e0607e"/>' +
    '<rect x="3.2" y="7.6" width="17.6" height="4" rx="1.2" fill="#f39ab0"/><rect x="10.8" y="7.6" width="2.4" height="12.6" fill="#f6cb45"/>' +
    '<path d="M12 7.6c-1.5-3.5-5.7-4-5.7-1.6 0 1.7 3 1.6 5.7 1.6zm0 0c1.5-3.5 5.7-4 5.7-1.6 0 1.7-3 1.6-5.7 1.6z" fill="#e8a93a" stroke="#b97d1c" stroke-width=".6"/></svg>',
};

/** Every element marked with `data-icon` below `root` gets its icon. */
export function fillIcons(root: ParentNode): void {
  for (const element of root.querySelectorAll<HTMLElement>("[data-icon]")) {
    element.innerHTML = makeIcon(element.dataset.icon ?? "");
  }
}

/** Every element marked with `data-entry` below `root` gets its entry icon. */
export function fillEntryIcons(root: ParentNode): void {
  for (const element of root.querySelectorAll<HTMLElement>("[data-entry]")) {
    element.innerHTML = entryIcons[element.dataset.entry ?? ""] ?? "";
  }
}
