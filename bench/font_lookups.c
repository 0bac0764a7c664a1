// Put before fontconfig (LD_PRELOAD) by bench/font_lookups.sh: logs every
// font match and sort a process asks of fontconfig, with the pattern's family
// and weight and the call's own time, to the file named by FONT_LOOKUPS_LOG.
// Each line: program, pid, milliseconds on the monotonic clock, call, its
// duration, family, weight.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void note(const char* call, FcPattern* pattern, double began) {
  const char* path = getenv("FONT_LOOKUPS_LOG");
  if (!path) return;
  FILE* log = fopen(path, "a");
  if (!log) return;
  char program[64] = "?";
  FILE* comm = fopen("/proc/self/comm", "r");
  if (comm) {
    if (fgets(program, sizeof program, comm)) program[strcspn(program, "\n")] = 0;
    fclose(comm);
  }
  FcChar8* family = NULL;
  int weight = -1;
  FcPatternGetString(pattern, FC_FAMILY, 0, &family);
  FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
  fprintf(log, "%s\t%d\t%.3f\t%s\t%.3f\t%s\t%d\n", program, getpid(), began, call, now_ms() - began,
          family ? (const char*)family : "-", weight);
  fclose(log);
}

FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result) {
  static FcPattern* (*next)(FcConfig*, FcPattern*, FcResult*);
  if (!next) next = (FcPattern * (*)(FcConfig*, FcPattern*, FcResult*)) dlsym(RTLD_NEXT, "FcFontMatch");
  double began = now_ms();
  FcPattern* found = next(config, pattern, result);
  note("match", pattern, began);
  return found;
}

FcFontSet* FcFontSort(FcConfig* config, FcPattern* pattern, FcBool trim, FcCharSet** coverage, FcResult* result) {
  static FcFontSet* (*next)(FcConfig*, FcPattern*, FcBool, FcCharSet**, FcResult*);
  if (!next)
    next = (FcFontSet * (*)(FcConfig*, FcPattern*, FcBool, FcCharSet**, FcResult*)) dlsym(RTLD_NEXT, "FcFontSort");
  double began = now_ms();
  FcFontSet* found = next(config, pattern, trim, coverage, result);
  note("sort", pattern, began);
  return found;
}
