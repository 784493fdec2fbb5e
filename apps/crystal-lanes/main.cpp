// Placeholder entry point; replaced by the real app.
int main() { return 0; }
