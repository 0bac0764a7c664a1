// Bounded caches on insertion-ordered maps. The first entry is the oldest;
// `lruGet` moves a hit to the end, a plain `Map.get` leaves the order alone
// (so a cache read that way evicts by age of insertion).

/** Puts key → value at the end, then drops the oldest entries beyond `max`. */
export function lruPut<K, V>(map: Map<K, V>, key: K, value: V, max: number, onEvict?: (value: V) => void): V {
  map.delete(key);
  map.set(key, value);
  while (map.size > max) {
    const oldest = map.keys().next();
    if (oldest.done) break;
    const evicted = map.get(oldest.value) as V;
    map.delete(oldest.value);
    onEvict?.(evicted);
  }
  return value;
}

/** The value of key, moved to the end as the newest entry; undefined when absent. */
export function lruGet<K, V>(map: Map<K, V>, key: K): V | undefined {
  if (!map.has(key)) return undefined;
  const value = map.get(key) as V;
  map.delete(key);
  map.set(key, value);
  return value;
}
