// calc-eval: runs expressions through the calculator's engine exactly as the
// window does and prints each result text, for scripts and testing.
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "calculate_text.h"

namespace {

const char USAGE[] =
    "Usage: calc-eval [--radians] [--null] [--] [EXPRESSION...]\n"
    "\n"
    "Evaluates each EXPRESSION with the Sorvane/calc engine and prints one result\n"
    "text per line: the value in the calculator's 13-digit format, \"0\" for an\n"
    "input without an expression, or the calculator's message.\n"
    "Without EXPRESSION arguments, reads records from standard input: one per\n"
    "line (the LF is not part of the record), or NUL-separated with --null, and\n"
    "writes each result followed by the same separator.\n"
    "As in the window, only the first 9999 characters of a record are used.\n"
    "\n"
    "Options:\n"
    "  --radians   angles in radians (default: degrees)\n"
    "  --degrees   angles in degrees\n"
    "  --null      records and results are separated by NUL bytes, not LF\n"
    "  --help      show this text\n"
    "  --          end of options: every later argument is an expression\n"
    "\n"
    "Only arguments starting with \"--\" are options, so \"-5\" or \"-pi\" are\n"
    "expressions.\n";

struct Options {
  unsigned char degrees = 1;
  char separator = '\n';
  int first_expression = 0;  // index into argv, or 0 for standard input
};

// Returns 0 to go on, or the exit status to stop with.
int parse_options(int argc, char** argv, Options& options) {
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) {
      ++i;
      break;
    }
    if (std::strcmp(arg, "--radians") == 0) {
      options.degrees = 0;
    } else if (std::strcmp(arg, "--degrees") == 0) {
      options.degrees = 1;
    } else if (std::strcmp(arg, "--null") == 0) {
      options.separator = '\0';
    } else if (std::strcmp(arg, "--help") == 0) {
      std::fputs(USAGE, stdout);
      return -1;
    } else {
      std::fprintf(stderr, "calc-eval: unknown option '%s'\nTry 'calc-eval --help'.\n", arg);
      return 2;
    }
  }
  options.first_expression = i < argc ? i : 0;
  return 0;
}

void print_result(CalcRequest& request, const char* text, std::size_t length, const Options& options) {
  std::fputs(calculate_text(request, text, length, options.degrees != 0), stdout);
  std::fputc(options.separator, stdout);
}

void evaluate_arguments(int argc, char** argv, const Options& options) {
  CalcRequest request;
  for (int i = options.first_expression; i < argc; ++i) print_result(request, argv[i], std::strlen(argv[i]), options);
}

// Streams records from standard input; a record's characters past the first
// 9999 are read and dropped, as the window's input box would cut them.
void evaluate_records(const Options& options) {
  CalcRequest request;
  char record[CalcRequest::INPUT_SIZE - 1];
  std::size_t length = 0;
  bool record_open = false;
  char chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
    for (std::size_t i = 0; i < got; ++i) {
      const char c = chunk[i];
      if (c == options.separator) {
        print_result(request, record, length, options);
        length = 0;
        record_open = false;
      } else {
        record_open = true;
        if (length < sizeof record) record[length++] = c;
      }
    }
  }
  if (record_open) print_result(request, record, length, options);  // a last record without its separator
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Byte for byte the same records and results as on every other system.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  Options options;
  const int status = parse_options(argc, argv, options);
  if (status != 0) return status < 0 ? 0 : status;
  if (options.first_expression) {
    evaluate_arguments(argc, argv, options);
  } else {
    evaluate_records(options);
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
