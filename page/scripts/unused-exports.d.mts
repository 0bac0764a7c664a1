export function unusedExports(
  repoDir: string,
  folders?: { exportFolders: readonly string[]; useFolders: readonly string[] },
): string[];
