/*
 * Sorts page arguments into accepted tokens and warnings, keeping their order.
 */
#include "host/web/page_arguments.h"

#include "host/cli_options.h"

namespace zanthorel::host {

PageArguments checkPageArguments(const std::vector<std::string>& given) {
    PageArguments result;
    for (const std::string& token : given) {
        // Parsed without its neighbours, so an error here belongs to this token alone.
        const CliResult alone = parseCommandLine({token});
        if (alone.error.empty())
            result.kept.push_back(token);
        else
            result.warnings.push_back("page argument left out: " + alone.error);
    }
    return result;
}

} // namespace zanthorel::host
