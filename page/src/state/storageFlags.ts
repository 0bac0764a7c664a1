// Page-wide flags of the stored progress. Kept in one object so that every
// area that reads or sets them (the loader, the autosave, the home line, the
// save import) shares the same values.

export const storageFlags = {
  /** The last read or write of the stored progress failed; the home line says so. */
  storageFailed: false,
  /** The value `loadState` last repaired was an object (a returning player). */
  hadStoredState: false,
};
