/* The floor for the benchmark: the least any program can do under the rule
 * that every result line reaches the file at once. It reads "t1.txt", takes
 * each line's first token, and writes one short line per student with one
 * write call each. It parses no points and grades nothing. */

#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int is_space(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

int main(void) {
  FILE *in = fopen("t1.txt", "r");
  int out = open("Eredmeny.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in == NULL || out < 0) return 1;
  char *line = NULL;
  size_t cap = 0;
  char *buf = NULL;
  size_t buf_cap = 0;
  ssize_t n;
  while ((n = getline(&line, &cap, in)) > 0) {
    if (line[n - 1] == '\n') --n;
    if (n == 0) break;
    ssize_t s = 0;
    while (s < n && is_space(line[s])) ++s;
    ssize_t e = s;
    while (e < n && !is_space(line[e])) ++e;
    size_t len = (size_t)(e - s) + 3;
    if (len > buf_cap) {
      buf_cap = len * 2;
      buf = realloc(buf, buf_cap);
      if (buf == NULL) return 1;
    }
    memcpy(buf, line + s, (size_t)(e - s));
    memcpy(buf + (e - s), "\t1\n", 3);
    if (write(out, buf, len) != (ssize_t)len) return 2;
  }
  free(buf);
  free(line);
  fclose(in);
  return close(out) == 0 ? 0 : 2;
}
