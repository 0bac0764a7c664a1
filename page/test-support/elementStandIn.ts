// A page element for the pack opening's tests in Node: classes, custom
// properties, data attributes, attributes, a box the test sets and pointer
// capture. Only what the tear, the opening and the tray touch.

export class ElementStandIn {
  readonly classes = new Set<string>();
  readonly properties = new Map<string, string>();
  readonly attributes = new Map<string, string>();
  dataset: Record<string, string> = {};
  box = { left: 0, top: 0, width: 0, height: 0 };
  captured = new Set<number>();
  focused = 0;

  classList = {
    add: (...names: string[]) => {
      for (const name of names) this.classes.add(name);
    },
    remove: (...names: string[]) => {
      for (const name of names) this.classes.delete(name);
    },
    contains: (name: string) => this.classes.has(name),
    toggle: (name: string, force?: boolean) => {
      const on = force ?? !this.classes.has(name);
      if (on) this.classes.add(name);
      else this.classes.delete(name);
      return on;
    },
  };

  style = {
    setProperty: (name: string, value: string) => void this.properties.set(name, value),
    getPropertyValue: (name: string) => this.properties.get(name) ?? "",
    removeProperty: (name: string) => void this.properties.delete(name),
  };

  constructor(width = 0, height = 0) {
    this.box = { left: 0, top: 0, width, height };
  }

  setAttribute(name: string, value: string): void {
    this.attributes.set(name, value);
  }
  getAttribute(name: string): string | null {
    return this.attributes.get(name) ?? null;
  }
  removeAttribute(name: string): void {
    this.attributes.delete(name);
  }
  getBoundingClientRect() {
    const { left, top, width, height } = this.box;
    return { left, top, width, height, x: left, y: top, right: left + width, bottom: top + height };
  }
  setPointerCapture(id: number): void {
    this.captured.add(id);
  }
  hasPointerCapture(id: number): boolean {
    return this.captured.has(id);
  }
  releasePointerCapture(id: number): void {
    this.captured.delete(id);
  }
  focus(): void {
    this.focused++;
  }

  /** As the page's element type, for the code under test. */
  get asElement(): HTMLElement {
    return this as unknown as HTMLElement;
  }
}
