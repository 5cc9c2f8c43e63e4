// The program in its window.
int main() { return 0; }
