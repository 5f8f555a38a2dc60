#include "ConsoleMain.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto status = RunConsoleCommand(args, std::cout, std::cerr))
        return *status;
    // Until the window exists, a bare start explains the command line.
    std::cout << "tarvelo: the window is not available in this build; showing the command line.\n\n";
    return *RunConsoleCommand({"--help"}, std::cout, std::cerr);
}
