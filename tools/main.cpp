#include <cstdio>
#include <cstring>

namespace {

constexpr char Usage[] =
    "usage: versora-tool COMMAND [ARGUMENTS]\n"
    "\n"
    "Builds, prints, searches and checks Versora modules.\n"
    "Commands come with the module tools; none is available in this build yet.\n";

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
        std::fputs(Usage, stdout);
        return argc < 2 ? 2 : 0;
    }
    std::fprintf(stderr, "versora-tool: unknown command '%s'\n\n%s", argv[1], Usage);
    return 2;
}
