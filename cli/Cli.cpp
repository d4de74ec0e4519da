// SPDX-License-Identifier: MIT
#include "cli/Cli.h"

#include "cli/CliArguments.h"
#include "cli/CliCommands.h"

#include <functional>
#include <map>

const char* Cli::Usage() {
    return "Usage: orvanta-cli solve FILE --from X,Y --to X,Y [--no-distance-order]\n"
           "                         [--no-loop-elimination] [--format text|json]\n"
           "       orvanta-cli check FILE...\n"
           "       orvanta-cli stats --from X,Y --to X,Y FILE...\n"
           "       orvanta-cli generate [--algorithm backtracker|prim|walls]\n"
           "                            [--openings PERCENT] [--density PERCENT]\n"
           "                            [--size COLUMNSxROWS | --columns N --rows N]\n"
           "                            [--seed N] FILE\n"
           "       orvanta-cli --help | --version\n";
}

int Cli::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    using Command =
        std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;
    static const std::map<std::string, Command> commands{
        {"solve", CliCommands::Solve},
        {"check", CliCommands::Check},
        {"stats", CliCommands::Stats},
        {"generate", CliCommands::Generate},
    };
    try {
        if (args.empty())
            throw CliUsageError("no command given");
        if (args[0] == "--help" || args[0] == "-h") {
            out << Usage();
            return 0;
        }
        if (args[0] == "--version") {
            out << "orvanta-cli " ORVANTA_VERSION "\n";
            return 0;
        }
        const auto command = commands.find(args[0]);
        if (command == commands.end())
            throw CliUsageError("unknown command '" + args[0] + "'");
        return command->second(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    } catch (const CliUsageError& e) {
        err << "orvanta-cli: " << e.what() << '\n' << Usage();
        return CliCommands::kBadInput;
    }
}
