// The bridge script as the shell embeds it, run in a stand-in window: the
// link routing (which clicks go to the link opener) and what the page can do
// with window.kindredShell.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";
import vm from "node:vm";

const source = readFileSync(new URL("../gtk/bridge_script.js", import.meta.url), "utf8");
const pageAddress = "kindredvault://app/index.html";

class FakeAnchor {
  target = "";
  constructor(private readonly attribute: string | null) {}
  hasAttribute(name: string): boolean {
    return name === "href" && this.attribute !== null;
  }
  /** Like a browser's anchor.href: the attribute resolved against the page. */
  get href(): string {
    try {
      return new URL(this.attribute ?? "", pageAddress).href;
    } catch {
      return this.attribute ?? "";
    }
  }
}

interface Click {
  href?: string | null;
  target?: string;
  baseTarget?: string;
  button?: number;
  ctrlKey?: boolean;
  shiftKey?: boolean;
  altKey?: boolean;
  metaKey?: boolean;
  defaultPrevented?: boolean;
  /** The opener's answer: a rejection text, or success. */
  openerFails?: string;
}

interface Window {
  messages: { command: string; args: Record<string, unknown> }[];
  errors: string[];
  click(click: Click): Promise<boolean>;
  global: Record<string, unknown>;
}

/** Runs the script in a fresh stand-in top window; `frame` makes it a subframe. */
function loadScript(options: { handler?: boolean; frame?: boolean; answer?: (message: unknown) => unknown } = {}) {
  const messages: Window["messages"] = [];
  const errors: string[] = [];
  let clickListener: ((event: unknown) => void) | null = null;
  let baseTarget: string | undefined;
  let answer = options.answer ?? (() => null);
  const global: Record<string, unknown> = {
    URL,
    HTMLAnchorElement: FakeAnchor,
    Promise,
    console: { error: (...args: unknown[]) => errors.push(args.join(" ")) },
    document: {
      querySelector: (selector: string) => (selector === "base[target]" && baseTarget ? { target: baseTarget } : null),
    },
    addEventListener: (type: string, listener: (event: unknown) => void) => {
      if (type === "click") clickListener = listener;
    },
  };
  global.window = global;
  global.top = options.frame ? {} : global;
  if (options.handler !== false) {
    global.webkit = {
      messageHandlers: {
        kindredShell: {
          postMessage(message: { command: string; args: Record<string, unknown> }) {
            // A plain copy: objects made inside the script belong to its own realm.
            messages.push(JSON.parse(JSON.stringify(message)));
            return answer(message);
          },
        },
      },
    };
  }
  vm.runInContext(source, vm.createContext(global));
  const window: Window = {
    messages,
    errors,
    global,
    async click(click: Click): Promise<boolean> {
      baseTarget = click.baseTarget;
      const anchor = new FakeAnchor(click.href === undefined ? "https://video.example/@maker" : click.href);
      anchor.target = click.target ?? "";
      let prevented = click.defaultPrevented ?? false;
      if (click.openerFails !== undefined) {
        const reason = click.openerFails;
        answer = () => Promise.reject(new Error(reason));
      }
      clickListener?.({
        button: click.button ?? 0,
        ctrlKey: click.ctrlKey ?? false,
        shiftKey: click.shiftKey ?? false,
        altKey: click.altKey ?? false,
        metaKey: click.metaKey ?? false,
        defaultPrevented: prevented,
        composedPath: () => [{ nodeName: "SPAN" }, anchor, { nodeName: "BODY" }],
        preventDefault: () => {
          prevented = true;
        },
      });
      // Let the invoke's promise chain settle.
      for (let i = 0; i < 5; i++) await Promise.resolve();
      return prevented && !(click.defaultPrevented ?? false);
    },
  };
  return window;
}

describe("link routing", () => {
  const routed: [string, Click][] = [
    ["an https link with target _blank", { target: "_blank" }],
    ["an http link with target _blank", { href: "http://video.example/", target: "_blank" }],
    ["a mailto link with target _blank", { href: "mailto:hello@maker.example", target: "_blank" }],
    ["a tel: link with target _blank", { href: "tel:+15550100", target: "_blank" }],
    ["a plain click on a mailto link (the contact page's)", { href: "mailto:hello@maker.example" }],
    ["a plain click on a tel: link", { href: "tel:+15550100" }],
    ["a link without target, Ctrl held", { ctrlKey: true }],
    ["a link without target, Shift held", { shiftKey: true }],
    ["a link without target under <base target=_blank>", { baseTarget: "_blank" }],
  ];
  for (const [name, click] of routed) {
    test(`goes to the link opener: ${name}`, async () => {
      const page = loadScript();
      assert.equal(await page.click(click), true, "the web view does not open it");
      const expected = new FakeAnchor(click.href === undefined ? "https://video.example/@maker" : click.href).href;
      assert.deepEqual(page.messages, [{ command: "open_url", args: { url: expected } }]);
    });
  }

  const refused: [string, Click][] = [
    ["a plain click on a link in the same window", {}],
    ["a link whose own target names the same window", { target: "_self", baseTarget: "_blank" }],
    ["a javascript: link", { href: "javascript:alert(1)", target: "_blank" }],
    ["a file: link", { href: "file:///etc/passwd", target: "_blank" }],
    ["a data: link", { href: "data:text/html,<p>x</p>", target: "_blank" }],
    ["a link to our own pages", { href: "terms.html", target: "_blank" }],
    ["an anchor without href", { href: null, target: "_blank" }],
    ["the middle button", { button: 1, target: "_blank" }],
    ["Alt held", { altKey: true, target: "_blank" }],
    ["Meta held", { metaKey: true, target: "_blank" }],
    ["a click the page already handled", { defaultPrevented: true, target: "_blank" }],
  ];
  for (const [name, click] of refused) {
    test(`is left to the web view: ${name}`, async () => {
      const page = loadScript();
      assert.equal(await page.click(click), false);
      assert.deepEqual(page.messages, []);
    });
  }

  test("a link the opener refuses is reported, not dropped", async () => {
    const page = loadScript();
    await page.click({ target: "_blank", openerFails: "not one of the maker's links" });
    assert.equal(page.messages.length, 1);
    assert.deepEqual(page.errors, [
      "The link https://video.example/@maker was not opened: not one of the maker's links",
    ]);
  });
});

describe("window.kindredShell", () => {
  test("invoke posts the command and its arguments; a failure rejects with its text", async () => {
    const page = loadScript({
      answer: (message) =>
        (message as { command: string }).command === "bad" ? Promise.reject(new Error("no such command")) : 42,
    });
    const shell = page.global.kindredShell as { invoke(command: unknown, args?: unknown): Promise<unknown> };
    assert.equal(await shell.invoke("read_save_chunk", { handle: 1 }), 42);
    await assert.rejects(shell.invoke("bad"), (reason) => reason === "no such command");
    assert.deepEqual(page.messages, [
      { command: "read_save_chunk", args: { handle: 1 } },
      { command: "bad", args: {} },
    ]);
  });

  test("it cannot be replaced or changed by the page", () => {
    const page = loadScript();
    const shell = page.global.kindredShell;
    assert.ok(Object.isFrozen(shell));
    const property = Object.getOwnPropertyDescriptor(page.global, "kindredShell")!;
    assert.equal(property.writable, false);
    assert.equal(property.configurable, false);
  });

  test("nothing is defined without the shell's handler or inside a frame", () => {
    for (const options of [{ handler: false }, { frame: true }]) {
      const page = loadScript(options);
      assert.equal("kindredShell" in page.global, false, JSON.stringify(options));
    }
  });
});
