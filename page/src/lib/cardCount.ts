// How many ordinary card numbers there are: the range every card number,
// rank and rank map is taken from.

/** The number of ordinary card numbers (1..1e11), also the number of ranks. */
export const ordinaryCardCount = 100_000_000_000;

/** `ordinaryCardCount` as an exact integer: the modulus of the affine rank maps. */
export const ordinaryCardCountBig = 100_000_000_000n;
