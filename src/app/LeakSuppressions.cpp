// Fontconfig keeps its configuration for the life of the process, behind offsets that the leak checker cannot follow.
// Built into each program that draws, since a library's object that nothing calls is left out of the link.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}
