#include "cli/cli_command.h"
#include "cli/leaders_options.h"

#include "document/KovDoc.h"
#include "reports/LeadersModel.h"
#include "document/report_commands.h"
#include "data/stat_format.h"

#include <map>
#include <memory>
#include <ostream>

// brellion-cli leaders: the League Leaders list as the dialog shows it.
namespace brellion::cli {

namespace {

struct CLeadersOptions {
    std::string source = "simulated";
    std::string mode = "players";
    std::string category = "points per game";
    std::string position = "all";
    bool listCategories = false;
};

void printCategories(const CCliContext& context) {
    std::ostream& out = *context.out;
    const auto& texts = leaderCategoryTexts();
    if (!context.json) {
        for (int i = 0; i < kLeaderCategoryCount; ++i) out << formatText("%2d %s", i, texts[i].c_str()) << "\n";
        return;
    }
    out << "{\"categories\":[";
    for (int i = 0; i < kLeaderCategoryCount; ++i)
        out << (i ? "," : "") << "{\"number\":" << i << ",\"text\":" << jsonString(texts[i]) << "}";
    out << "]}\n";
}

void printJson(const CCliContext& context, const CLeadersOptions& options, const CLeadersModel& model) {
    std::ostream& out = *context.out;
    const int category = model.selectedCategory();
    out << "{\"league\":" << jsonString(context.leagueName) << ",\"source\":" << jsonString(options.source)
        << ",\"mode\":" << jsonString(options.mode) << ",\"category\":{\"number\":" << category
        << ",\"text\":" << jsonString(leaderCategoryTexts()[category]) << "}"
        << ",\"position\":" << jsonString(options.position) << ",\"lines\":[";
    const auto& lines = model.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) out << (i ? "," : "") << jsonString(lines[i]);
    out << "],\"rows\":[";
    const auto& rows = model.rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        out << (i ? "," : "") << "{\"rank\":" << rows[i].rank << ",\"name\":" << jsonString(rows[i].name)
            << ",\"team\":" << jsonString(rows[i].team) << ",\"value\":" << jsonString(rows[i].value) << "}";
    out << "]}\n";
}

void runLeaders(CCliContext& context, const CLeadersOptions& options) {
    if (options.listCategories) return printCategories(context);
    const int category = categoryNumber(options.category);
    context.requireLeagueFile();
    CKovDoc doc;
    doc.dataFolder = context.dataFolder;
    doc.leagueName = context.leagueName;
    CLeadersSettings settings = *leadersCommand(doc);
    settings.initialSource = kSources.at(options.source);
    settings.initialMode = kModes.at(options.mode);
    CLeadersModel model(settings);
    model.selectCategory(category);
    model.clickPosition(kPositions.at(options.position));
    if (context.json) return printJson(context, options, model);
    for (const std::string& line : model.lines()) *context.out << line << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CLeadersOptions>();
    CLI::App* command = root.add_subcommand("leaders", "League leaders in one category");
    command->add_option("--source", options->source, "Statistics: actual, simulated or playoff")
        ->check(CLI::IsMember(keysOf(kSources)));
    command->add_option("--mode", options->mode, "List: players, offense (team totals) or defense (opponents)")
        ->check(CLI::IsMember(keysOf(kModes)));
    command->add_option("--category", options->category, "Category number (0-30) or text");
    command->add_option("--position", options->position, "Position filter: all, PG, SG, SF, PF or C")
        ->check(CLI::IsMember(keysOf(kPositions)));
    command->add_flag("--categories", options->listCategories, "List the categories with their numbers");
    command->callback([&context, options] { runLeaders(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
