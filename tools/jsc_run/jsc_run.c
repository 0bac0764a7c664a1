/* Runs one classic script in JavaScriptCore, the engine of the shipped web
 * view, and prints what it prints. The script gets a global print(...) that
 * writes its arguments, separated by spaces, as one line to standard output.
 *
 * Usage: jsc_run SCRIPT.js
 * Exit status: 0 when the script ran to its end, 1 when it threw (the
 * exception goes to standard error), 2 on a usage or file error. */
#include <jsc/jsc.h>
#include <stdio.h>
#include <stdlib.h>

static void print_line(GPtrArray *args, gpointer user_data) {
    (void)user_data;
    GString *line = g_string_new(NULL);
    for (guint i = 0; i < args->len; i++) {
        char *text = jsc_value_to_string(g_ptr_array_index(args, i));
        if (i > 0) g_string_append_c(line, ' ');
        g_string_append(line, text ? text : "");
        g_free(text);
    }
    g_string_append_c(line, '\n');
    fwrite(line->str, 1, line->len, stdout);
    g_string_free(line, TRUE);
}

/* Milliseconds from a monotonic clock, for benchmarks. */
static double monotonic_now(gpointer user_data) {
    (void)user_data;
    return (double)g_get_monotonic_time() / 1000.0;
}

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s SCRIPT.js\n", argv[0]);
        return 2;
    }
    char *source = NULL;
    gsize length = 0;
    GError *error = NULL;
    if (!g_file_get_contents(argv[1], &source, &length, &error)) {
        fprintf(stderr, "%s: %s\n", argv[1], error->message);
        g_error_free(error);
        return 2;
    }

    JSCContext *context = jsc_context_new();
    JSCValue *print = jsc_value_new_function_variadic(context, "print", G_CALLBACK(print_line), NULL, NULL, G_TYPE_NONE);
    jsc_context_set_value(context, "print", print);
    g_object_unref(print);
    JSCValue *now = jsc_value_new_function(context, "monotonicNow", G_CALLBACK(monotonic_now), NULL, NULL, G_TYPE_DOUBLE, 0);
    jsc_context_set_value(context, "monotonicNow", now);
    g_object_unref(now);

    JSCValue *result = jsc_context_evaluate_with_source_uri(context, source, (gssize)length, argv[1], 1);
    g_free(source);
    int status = 0;
    JSCException *exception = jsc_context_get_exception(context);
    if (exception) {
        char *report = jsc_exception_report(exception);
        fprintf(stderr, "%s\n", report);
        g_free(report);
        status = 1;
    }
    g_object_unref(result);
    g_object_unref(context);
    fflush(stdout);
    return status;
}
