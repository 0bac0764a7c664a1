// A document for tests in Node with only what the storage notice uses: the
// notice is made, appended to the body and looked up by its id, and the test
// reads back the text a player would see. The store's notices are connected
// to the page's own banner, as the start-up connects them.

import { connectStorageViews } from "../src/state/persistence";
import { showNoticeBanner } from "../src/state/views/notice";

interface NoticeStandIn {
  id?: string;
  textContent?: string;
  hidden?: boolean;
  setAttribute(name: string, value: string): void;
}

/** Installs the document; `notice()` is the shown notice's text (null when none shows), `remove()` takes it away. */
export function installNoticeDocument(): { notice(): string | null; remove(): void } {
  connectStorageViews({ showNotice: showNoticeBanner, markReady: () => {} });
  const appended: NoticeStandIn[] = [];
  (globalThis as { document?: unknown }).document = {
    body: { append: (node: NoticeStandIn) => appended.push(node) },
    getElementById: (id: string) => appended.find((node) => node.id === id) ?? null,
    createElement: (): NoticeStandIn => ({ setAttribute: () => {} }),
  };
  return {
    notice: () => {
      const shown = appended.find((node) => node.id === "kindredPersistenceNotice" && node.hidden === false);
      return shown?.textContent ?? null;
    },
    remove: () => {
      delete (globalThis as { document?: unknown }).document;
    },
  };
}
