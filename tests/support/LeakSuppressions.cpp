// Fontconfig keeps its configuration for the life of the process, behind offsets that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}
