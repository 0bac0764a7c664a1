// What an area takes at start-up from the areas above it, as one typed
// interface. Until the start-up (or a test's set-up) connects it, any read
// throws an error that names what was not connected: a missing connection
// fails loudly instead of silently skipping a game rule.

export interface Connection<T extends object> {
  /** The connected interface; throws while nothing is connected. */
  readonly needs: T;
  /** Connects `needs`, replacing what was connected before. */
  connect(needs: T): void;
  /** Whether something is connected (for code that runs both before and after the connection). */
  readonly connected: boolean;
}

/**
 * A connection named for its error message: `what` is the interface
 * (`"ScreenNeeds"`), `connectedBy` the function that connects it.
 */
export function connection<T extends object>(what: string, connectedBy: string): Connection<T> {
  let given: T | null = null;
  return {
    get needs(): T {
      if (given === null) throw new Error(`${what} is not connected: ${connectedBy}() has not been called`);
      return given;
    },
    connect(needs: T): void {
      given = needs;
    },
    get connected(): boolean {
      return given !== null;
    },
  };
}
