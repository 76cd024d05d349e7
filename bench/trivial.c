/* The yardstick of a short run: a trivial C program that prints one prompt
   and reads its input to the end. */
#include <stdio.h>

int main(void) {
  fputs(" ready = \n", stdout);
  fflush(stdout);
  while (getchar() != EOF) {
  }
  return 0;
}
