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
  messages: { command: string; args: Record<string, unknown>; page: string }[];
  errors: string[];
  click(click: Click): Promise<boolean>;
  /** The page's world. */
  global: Record<string, unknown>;
  /** Dispatches an event on the window from the page's world, as a page script can. */
  dispatch(type: string, detail: unknown): void;
}

type Listener = { world: number; listener: (event: unknown) => void };

/** An event's detail as another world sees it: its objects copied, its texts shared (as strings are). */
function crossWorld(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(crossWorld);
  if (value === null || typeof value !== "object") return value;
  return Object.fromEntries(Object.entries(value).map(([key, inner]) => [key, crossWorld(inner)]));
}

/**
 * Runs the script as the shell does, in a stand-in top window: once in the page's world and once in the
 * bridge's own, which alone has the shell's handler. The two share the window's events; an event's
 * detail reaches the other world as a copy, as in the web view. `frame` makes the window a subframe.
 */
function loadScript(options: { frame?: boolean; answer?: (message: unknown) => unknown } = {}) {
  const messages: Window["messages"] = [];
  const errors: string[] = [];
  const listeners = new Map<string, Listener[]>();
  let baseTarget: string | undefined;
  let answer = options.answer ?? (() => null);
  const top = options.frame ? {} : null;
  const world = (index: number, handler: boolean): Record<string, unknown> => {
    class CustomEvent {
      constructor(
        readonly type: string,
        readonly init: { detail?: unknown } = {},
      ) {}
    }
    const global: Record<string, unknown> = {
      URL,
      HTMLAnchorElement: FakeAnchor,
      Promise,
      Map,
      Object,
      String,
      CustomEvent,
      location: { href: pageAddress },
      console: { error: (...args: unknown[]) => errors.push(args.join(" ")) },
      document: {
        querySelector: (selector: string) => (selector === "base[target]" && baseTarget ? { target: baseTarget } : null),
      },
      addEventListener: (type: string, listener: (event: unknown) => void) => {
        listeners.set(type, [...(listeners.get(type) ?? []), { world: index, listener }]);
      },
      dispatchEvent: (event: CustomEvent) => {
        for (const entry of listeners.get(event.type) ?? []) {
          const detail = entry.world === index ? event.init.detail : crossWorld(event.init.detail);
          entry.listener({ type: event.type, detail });
        }
        return true;
      },
    };
    global.window = global;
    global.top = top ?? global;
    if (handler) {
      global.webkit = {
        messageHandlers: {
          kindredShell: {
            postMessage(message: { command: string; args: Record<string, unknown>; page: string }) {
              // A plain copy: objects made inside the script belong to its own realm. A long text is
              // kept as its length.
              const short = (_key: string, value: unknown) =>
                typeof value === "string" && value.length > 1000 ? `<${value.length}>` : value;
              messages.push(JSON.parse(JSON.stringify(message, short)));
              return answer(message);
            },
          },
        },
      };
    }
    vm.runInContext(source, vm.createContext(global));
    return global;
  };
  const page = world(0, false);
  world(1, true);
  const settle = async () => {
    for (let i = 0; i < 10; i++) await Promise.resolve();
  };
  const window: Window = {
    messages,
    errors,
    global: page,
    dispatch(type, detail) {
      (page.dispatchEvent as (event: unknown) => void)({ type, init: { detail } });
    },
    async click(click: Click): Promise<boolean> {
      baseTarget = click.baseTarget;
      const anchor = new FakeAnchor(click.href === undefined ? "https://video.example/@maker" : click.href);
      anchor.target = click.target ?? "";
      let prevented = click.defaultPrevented ?? false;
      if (click.openerFails !== undefined) {
        const reason = click.openerFails;
        answer = () => Promise.reject(new Error(reason));
      }
      for (const entry of listeners.get("click") ?? [])
        entry.listener({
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
      await settle();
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
      assert.deepEqual(page.messages, [{ command: "open_url", args: { url: expected }, page: pageAddress }]);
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
  type Shell = { invoke(command: unknown, args?: unknown): Promise<unknown> };

  test("invoke posts the command, its arguments and the frame's address; a failure rejects with its text", async () => {
    const page = loadScript({
      answer: (message) =>
        (message as { command: string }).command === "bad" ? Promise.reject(new Error("no such command")) : 42,
    });
    const shell = page.global.kindredShell as Shell;
    assert.equal(await shell.invoke("read_save_chunk", { handle: 1 }), 42);
    await assert.rejects(shell.invoke("bad"), (reason) => reason === "no such command");
    assert.deepEqual(page.messages, [
      { command: "read_save_chunk", args: { handle: 1 }, page: pageAddress },
      { command: "bad", args: {}, page: pageAddress },
    ]);
  });

  test("calls running side by side each get their own answer", async () => {
    const page = loadScript({ answer: (message) => (message as { args: { n: number } }).args.n * 2 });
    const shell = page.global.kindredShell as Shell;
    assert.deepEqual(await Promise.all([1, 2, 3].map((n) => shell.invoke("read_save_chunk", { n }))), [2, 4, 6]);
  });

  test("arguments that are not plain data are refused at once, as the shell would refuse them", async () => {
    const page = loadScript();
    const shell = page.global.kindredShell as Shell;
    for (const args of [{ f: () => 1 }, { nested: [{ when: new Date(0) }] }, { big: 1n }, new Map()]) {
      await assert.rejects(
        shell.invoke("read_save_chunk", args),
        (reason) => reason === "invalid args: not representable as JSON",
      );
    }
    assert.deepEqual(page.messages, []);
  });

  test("it cannot be replaced or changed by the page", () => {
    const page = loadScript();
    const shell = page.global.kindredShell;
    assert.ok(Object.isFrozen(shell));
    const property = Object.getOwnPropertyDescriptor(page.global, "kindredShell")!;
    assert.equal(property.writable, false);
    assert.equal(property.configurable, false);
  });

  test("nothing is defined inside a frame", () => {
    const page = loadScript({ frame: true });
    assert.equal("kindredShell" in page.global, false);
  });

  // The largest call each command can take, in UTF-16 units of its strings; one more is refused before
  // anything reaches the shell, whether the page calls invoke or sends the bridge's event itself.
  const limits: [string, string, number, string][] = [
    ["export_save_json", "text", 67108864, "存档文件超过 64 MiB。"],
    ["write_save_chunk", "text", 1048576, "单次写入超限"],
    ["read_save_chunk", "handle", 65536, "invalid args for command `read_save_chunk`: larger than the command takes"],
  ];
  for (const [command, key, limit, refusal] of limits) {
    test(`a call of ${command} larger than it takes is refused before it is sent`, async () => {
      const page = loadScript();
      const shell = page.global.kindredShell as Shell;
      // The command's name, the key and one unit for each value are counted too.
      const room = limit - command.length - key.length - 2;
      assert.equal(await shell.invoke(command, { [key]: "x".repeat(room) }), null);
      await assert.rejects(shell.invoke(command, { [key]: "x".repeat(room + 1) }), (reason) => reason === refusal);
      // Nesting hides nothing: every string counts wherever it is.
      const nested = { [key]: "", more: [[{ deep: "x".repeat(room) }]] };
      await assert.rejects(shell.invoke(command, nested), (reason) => reason === refusal);
      const answers: unknown[] = [];
      (page.global.addEventListener as (type: string, listener: (event: { detail: unknown }) => void) => void)(
        "kindredshell-answer",
        (event) => answers.push(event.detail),
      );
      page.dispatch("kindredshell-call", { id: 7, command, args: { [key]: "x".repeat(room + 1) } });
      await new Promise((done) => setTimeout(done, 0));
      assert.deepEqual(answers, [{ id: 7, ok: false, error: refusal }]);
      assert.equal(page.messages.length, 1, "only the call within the limit was sent");
    });
  }
});
