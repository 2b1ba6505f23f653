/*
 * Turns the command line and an optional settings file into one Options value, or into a message
 * and an exit status. One description of the options serves the real parse, the help, the trial
 * parses that locate a fault and the text of a default settings file, so these stay in step.
 * readOptions first settles which settings file is meant, because CLI11 must be told before it
 * parses. On an error it parses again without the file, to tell a bad command line from a bad
 * file. The paths among the values are expanded last.
 */
#include "launcher/options.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "launcher/disk_folder.hpp"
#include "launcher/input_file.hpp"
#include "launcher/user_folders.hpp"
#include "pc/host/messages.hpp"
#include "pc/host/printing/routes.hpp"
#include "pc/machine/strings.hpp"

namespace launcher {
namespace {

using pc::tr;

// A settings line as CLI11's INI reader takes it: names in any case, a [quintara] section line
// and comments after a value (a # or ; at the start of the value or after white space) dropped.
// Any other section is left to be refused as no setting.
std::string plainSettingsLine(const std::string& line) {
  std::string trimmed(pc::trim(line));
  if (trimmed.empty() || trimmed.front() == '#' || trimmed.front() == ';') return trimmed;
  // "[Quintara]" becomes an empty line, while "[other]" becomes "no-setting [other]", a name that
  // no option has.
  if (trimmed.front() == '[') return pc::lower(trimmed) == "[quintara]" ? std::string() : "no-setting " + trimmed;
  size_t equals = trimmed.find('=');
  // A line without = is a name alone, the way CLI11 lets a file switch on a flag; only its case is
  // changed.
  if (equals == std::string::npos) return pc::lower(trimmed);
  std::string name = pc::lower(std::string(pc::trim(trimmed.substr(0, equals))));
  std::string value = trimmed.substr(equals + 1);
  // In "printer = lp # office" the value is " lp # office": the # at index 4 follows a space, so
  // the value is cut to " lp " and trimmed to "lp". In "a#b" the # follows a letter and stays.
  for (size_t i = 0; i < value.size(); ++i)
    if ((value[i] == '#' || value[i] == ';') && (i == 0 || value[i - 1] == ' ' || value[i - 1] == '\t')) {
      value.resize(i);
      break;
    }
  return name + " = " + std::string(pc::trim(value));
}

// The settings file, read only up to a line when `lines` is given, to find the line that spoils it.
class SettingsIni : public CLI::ConfigINI {
 public:
  // A negative count sets no limit; settingsFault passes 1, 2, 3 and so on, to read ever longer
  // beginnings of the file.
  explicit SettingsIni(int lines = -1) : lines_(lines) {}
  std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
    std::string plain, line;
    for (int i = 0; (lines_ < 0 || i < lines_) && std::getline(input, line); ++i) plain += plainSettingsLine(line) + "\n";
    std::istringstream part(plain);
    return CLI::ConfigINI::from_config(part);
  }

 private:
  int lines_;
};

// One of a few names, any case, for an enum option; the message names them all.
template <typename T>
CLI::Validator oneOf(std::vector<std::pair<std::string, T>> names) {
  // Built once, then copied into the validator with the names, because the validator runs long
  // after this function has returned.
  std::string list;
  for (const auto& n : names) list += (list.empty() ? "" : ", ") + n.first;
  return CLI::Validator(
      [names, list](std::string& text) -> std::string {
        // Only the typed text is lowered, so the names in the tables must be lower case or they
        // can never match.
        const std::string name = pc::lower(std::string(pc::trim(text)));
        for (const auto& [n, value] : names)
          if (n == name) {
            // The text is replaced by the enum's number, which is what CLI11 then converts: "Off"
            // for the speaker becomes "0". This is why the validator has to be attached with
            // transform and not with check.
            text = std::to_string(static_cast<int>(value));
            return {};
          }
        return tr("{1} is not one of {2}", {text, list});
      },
      "");
}

// The choices as the help shows them after an option, such as "sdl|terminal|headless".
template <typename T>
std::string choiceNames(const std::vector<std::pair<std::string, T>>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : "|") + n.first;
  return out;
}

// Accepts a number from low to high, both included, and leaves the text as it was for CLI11 to
// convert.
CLI::Validator within(double low, double high) {
  // A stream writes 1024 as "1024", where std::to_string would give "1024.000000" for a double.
  auto shown = [](double v) {
    std::ostringstream s;
    s << v;
    return s.str();
  };
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        // The whole text must be a number, so "640k" fails on the k. Empty text needs its own
        // test: strtod gives 0 for it and stops at the terminator, which a range from 0 would
        // accept. The negated comparison also refuses NaN.
        if (text.empty() || *end != '\0' || !(v >= low && v <= high))
          return tr("{1} is not a number from {2} to {3}", {text, shown(low), shown(high)});
        return {};
      },
      "");
}

const std::vector<std::pair<std::string, Frontend>> kFrontends = {
    {"sdl", Frontend::Sdl}, {"terminal", Frontend::Terminal}, {"headless", Frontend::Headless}};
// Two spellings lead to the same adapter; a refusal lists both, since oneOf names every entry.
const std::vector<std::pair<std::string, pc::Adapter>> kAdapters = {
    {"colour", pc::Adapter::Colour}, {"color", pc::Adapter::Colour}, {"mono", pc::Adapter::Mono}, {"text", pc::Adapter::Text}};
const std::vector<std::pair<std::string, pc::printing::PaperSize>> kPapers = {{"a4", pc::printing::PaperSize::A4},
                                                                              {"letter", pc::printing::PaperSize::Letter}};
const std::vector<std::pair<std::string, bool>> kSwitch = {{"on", true}, {"off", false}};
const std::vector<std::pair<std::string, pc::terminal::GraphicsChoice>> kGraphics = {
    {"auto", pc::terminal::GraphicsChoice::Auto},
    {"sixel", pc::terminal::GraphicsChoice::Sixel},
    {"kitty", pc::terminal::GraphicsChoice::Kitty},
    {"off", pc::terminal::GraphicsChoice::Off}};

// The App owns both subcommands, so these pointers must not be used after it is gone.
struct Commands {
  CLI::App* run = nullptr;
  CLI::App* restore = nullptr;
};

// The defaults of the folders as the help shows them: this person's, or, for the settings file
// written for anyone, the values that mean the default.
struct FolderDefaults {
  // An empty string here means that the help shows no default for that folder.
  std::string disk, printer, pictures;
};

FolderDefaults personalDefaults() {
  auto print = defaultPrintFolder();
  auto pictures = defaultPicturesFolder();
  // Without a print folder the route is shown as "pdf:" alone, which is still a valid form of the
  // option.
  return {displayPath(defaultDiskFolder()), "pdf:" + (print.empty() ? std::string() : displayPath(print)),
          pictures.empty() ? std::string() : displayPath(pictures)};
}

// Every option of quintara; `settings` empty: no settings file is read.
Commands describe(CLI::App& app, Options& o, const std::vector<std::string>& names, const std::string& settings,
                  std::shared_ptr<CLI::Config> format, const FolderDefaults& defaults = personalDefaults()) {
  // The options keep references to o and write into it during the parse, so o must outlive app's
  // last parse. The default_str calls below only change what the help shows: an option that is not
  // given leaves in o whatever was there, so a default changed here must also be changed in
  // Options.
  auto formatter = app.get_formatter();
  formatter->label("Usage", tr("Usage"));
  formatter->label("OPTIONS", tr("OPTIONS"));
  formatter->label("SUBCOMMAND", tr("COMMAND"));
  formatter->label("Positionals", tr("Arguments"));
  formatter->label("REQUIRED", tr("REQUIRED"));
  formatter->column_width(36);
  // CLI11 copies these defaults into an option when it is added, so the group has to be set before
  // the options are.
  app.option_defaults()->group(tr("Options"));
  app.set_help_flag("-h,--help", tr("Show the options and stop"));
  app.set_version_flag("-V,--version", std::string("quintara ") + QUINTARA_VERSION, tr("Show the version and stop"));
  app.footer(
      tr("Every long option can also be set in the settings file, one 'name = value' a line (such as\n"
         "'printer = lp'); the command line wins. 'quintara --write-config' writes one with every setting.\n"
         "In the window and the terminal, Ctrl+F11 switches the disk's write protection on or off and Ctrl+F12\n"
         "the printer's ready state; the title says the new state for a few seconds. In the window F11 or\n"
         "Alt+Enter switches full screen and F12 saves a picture of the screen into the pictures folder."));
  const std::string file = tr("FILE"), folder = tr("FOLDER");
  Commands c;
  c.run = app.add_subcommand("run", tr("Run one program of the disk"));
  c.run->group(tr("Commands"));
  c.run->add_option("program", o.program, tr("menu, rastelo, bremola, mamma, pastuga or torvino"))
      ->required()
      ->type_name(tr("PROGRAM"))
      ->check(CLI::Validator(
          [names](std::string& text) {
            // Unlike the enum options, the program name must match exactly, case included.
            for (const auto& n : names)
              if (n == text) return std::string();
            return tr("{1} is not a program of the disk", {text});
          },
          ""));
  // Lets general options follow the subcommand, as in "quintara run menu --sound off".
  c.run->fallthrough();
  c.restore = app.add_subcommand("restore", tr("Copy files the disk ships back into the disk folder (all when none is named)"));
  c.restore->group(tr("Commands"));
  c.restore->add_option("files", o.restoreFiles, tr("The files to copy back, such as quintara.bat"))->type_name(file);
  c.restore->add_flag("--force", o.force, tr("Copy over a file that is in the disk folder"));
  c.restore->fallthrough();

  // The callback runs only when the option is given, so o.frontend otherwise keeps its value. The
  // cast undoes the number that oneOf put in the text.
  app.add_option_function<int>(
         "--frontend", [&o](int frontend) { o.frontend = static_cast<Frontend>(frontend); },
         tr("Where the disk runs (default: the window where there is a display, else the terminal)"))
      ->type_name(choiceNames(kFrontends))
      ->transform(oneOf(kFrontends));
  app.add_option("--disk", o.disk, tr("The disk folder, seeded with the disk's files"))
      ->type_name(folder)
      ->default_str(defaults.disk);
  app.add_option("--keys", o.keys, tr("Key script for the headless front-end (- for standard input)"))->type_name(file);
  app.add_option("--screen", o.screen, tr("Write the final text screen here (25 UTF-8 lines)"))->type_name(file);
  app.add_option("--attributes", o.attributes, tr("Write the final attributes here (25 lines of hex)"))->type_name(file);
  app.add_option("--picture", o.picture, tr("Write a PNG picture of the final screen here"))->type_name(file);
  app.add_option("--printer", o.printer,
                 tr("Where printing goes: pdf:FOLDER (a PDF file per job; pdf: alone, Quintara in the documents folder), "
                    "lp or lp:QUEUE (the system's printers), FILE or raw:FILE (the bytes appended); "
                    "headless the default is raw: into stampante.prn in the disk folder"))
      ->type_name(tr("ROUTE"))
      ->default_str(defaults.printer)
      ->check(CLI::Validator(
          [](std::string& text) {
            // Only the form of the route is judged here; a ~ in it is still unexpanded and is
            // dealt with by expandPaths.
            return pc::printing::parseRoute(text) ? std::string() : tr("not a printer route: {1}", {text});
          },
          ""));
  app.add_option("--paper", o.paper, tr("The paper of pdf: and lp"))
      ->type_name(choiceNames(kPapers))
      ->default_str("a4")
      ->transform(oneOf(kPapers));
  app.add_option("--pictures", o.pictures, tr("Where F12 saves pictures of the screen (empty: Quintara in the pictures folder)"))
      ->type_name(folder)
      ->default_str(defaults.pictures);
  app.add_option("--sound-log", o.soundLog, tr("Write one line per tone: start, frequency, duration"))->type_name(file);
  app.add_option("--memory", o.memory, tr("Memory in Kbytes"))->type_name("KB")->default_str("640")->check(within(16, 1024));
  // Written out by hand, because choiceNames would show both spellings of colour.
  app.add_option("--adapter", o.adapter, tr("The video adapter"))
      ->type_name("colour|mono|text")
      ->default_str("colour")
      ->transform(oneOf(kAdapters));
  app.add_option("--video-mode", o.videoMode, tr("Initial BIOS video mode (default: the adapter's)"))
      ->type_name("N")
      ->check(within(0, 255));
  app.add_flag("--write-protected", o.writeProtected, tr("The disk is write-protected"));
  app.add_flag("--printer-offline", o.printerOffline, tr("The printer is not ready"));
  app.add_option("--sound", o.sound, tr("The speaker"))
      ->type_name(choiceNames(kSwitch))
      ->default_str("on")
      ->transform(oneOf(kSwitch));
  app.add_option("--terminal-graphics", o.terminalGraphics,
                 tr("Pictures in the terminal: ask the terminal, sixel, kitty or none"))
      ->type_name(choiceNames(kGraphics))
      ->default_str("auto")
      ->transform(oneOf(kGraphics));
  app.add_option("--idle-limit", o.idleLimit, tr("Headless: machine seconds to go on after the key script"))
      ->type_name(tr("SECONDS"))
      ->default_str("10")
      ->check(within(0.0, 86400.0));
  app.add_flag("--fullscreen", o.fullscreen, tr("Start the window full screen"));
  app.add_option("--scale", o.scale, tr("The window's size in multiples of 640x480 (default: 2 where the desktop has room)"))
      ->type_name("N")
      ->check(within(1, 8));
  // Not configurable, so the settings file cannot ask for itself to be written, and
  // defaultSettingsText leaves the option out.
  app.add_flag("--write-config", o.writeSettings, tr("Write the settings file with every setting at its default, and stop"))
      ->configurable(false);
  // With settings empty there is no --config option at all, so a caller whose arguments may hold
  // one must add it itself. The error mode makes an unknown name in the file throw ConfigError,
  // which settingsFault relies on.
  if (!settings.empty()) {
    // the help shows the value's name, not this person's path
    app.set_config("--config", settings, tr("The settings file (default: ~/.config/quintara/quintara.ini)"))->option_text(file);
    app.config_formatter(std::move(format));
    app.allow_config_extras(CLI::config_extras_mode::error);
  }
  return c;
}

// Scans the raw arguments, since the result is needed to set up the parser. A --config that comes
// last without a value is passed over here and left for CLI11 to refuse.
std::filesystem::path settingsFileOf(int argc, const char* const* argv) {
  // --config=FILE or --config FILE, the last one given
  std::filesystem::path file = defaultSettingsFile();
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a.rfind("--config=", 0) == 0) file = expandHome(a.substr(9));
    else if (a == "--config" && i + 1 < argc) file = expandHome(argv[++i]);
  }
  return file;
}

bool named(int argc, const char* const* argv, std::string_view option) {
  // Matches the option alone or followed by =, so "--config=x" counts as "--config" but
  // "--configure" does not.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == option || std::string_view(argv[i]).rfind(std::string(option) + "=", 0) == 0) return true;
  return false;
}

// The arguments with --config's file, tilde expanded, as CLI11 is to read it.
std::vector<std::string> withSettingsFile(int argc, const char* const* argv) {
  std::vector<std::string> args(argv, argv + argc);
  for (size_t i = 1; i < args.size(); ++i) {
    // Must treat the arguments as settingsFileOf does, or CLI11 would open another file than the
    // one readOptions has checked. In the two-word form the extra ++i steps over the value, so
    // that it is not taken for an option.
    if (args[i].rfind("--config=", 0) == 0) args[i] = "--config=" + expandHome(args[i].substr(9)).string();
    else if (args[i] == "--config" && i + 1 < args.size()) args[i + 1] = expandHome(args[i + 1]).string(), ++i;
  }
  return args;
}

void parse(CLI::App& app, const std::vector<std::string>& args) {
  // These pointers lead into the strings of args, which must stay unchanged until the parse
  // returns. The first entry is the program's name, as in main.
  std::vector<const char*> argv;
  argv.reserve(args.size());
  for (const auto& a : args) argv.push_back(a.c_str());
  app.parse(static_cast<int>(argv.size()), argv.data());
}

// Says which line of the settings file spoils it, once the command line alone is known to be good.
std::string settingsFault(const std::vector<std::string>& args, const std::filesystem::path& file,
                          const std::vector<std::string>& names, const CLI::ParseError& whole) {
  int lineCount = 0;
  {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) ++lineCount;
  }
  // Parses the first k lines for growing k, so the first failure points at line k: with a bad
  // third line, k = 1 and 2 pass and k = 3 throws. Each round has a fresh App and Options, so
  // nothing carries over from the round before.
  for (int k = 1; k <= lineCount; ++k) {
    Options scratch;
    CLI::App app;
    describe(app, scratch, names, file.string(), std::make_shared<SettingsIni>(k));
    try {
      parse(app, args);
    } catch (const CLI::ConfigError&) {
      // the one CLI11 error that names no option: a name that is no setting, or a line that is no setting at all
      std::ifstream in(file);
      // Reads the file again up to line k to quote it as the person wrote it, not as
      // plainSettingsLine changed it.
      std::string line;
      for (int i = 0; i < k; ++i) std::getline(in, line);
      return tr("{1}, line {2}: not a setting of quintara: {3}", {file.string(), std::to_string(k), line});
    } catch (const CLI::ParseError& e) {
      // ConfigError derives from ParseError, so this broader handler has to come second.
      return tr("{1}, line {2}: {3}", {file.string(), std::to_string(k), e.what()});
    }
  }
  // Reached when no beginning of the file failed; the error of the full parse is then given
  // without a line number.
  return file.string() + ": " + whole.what();
}

// What went wrong on the command line, with the way to the list of options.
std::string commandLineFault(const CLI::ParseError& e) {
  // The cuts below depend on CLI11's own wording; an error of another kind keeps its whole text.
  std::string what = e.what();
  const size_t colon = what.find(": ");
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    // "The following argument was not expected: --foo" is cut after the colon and space, leaving
    // "--foo".
    what = tr("not an option of quintara: {1}", {colon == std::string::npos ? what : what.substr(colon + 2)});
  } else if (dynamic_cast<const CLI::RequiredError*>(&e) && what.size() > 12 && what.ends_with(" is required")) {
    // The ending " is required" has 12 characters, so "program is required", with 19, leaves the
    // first 7, "program". The size test makes sure that a name remains.
    what = tr("{1} is missing", {what.substr(0, what.size() - 12)});
  } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && colon != std::string::npos) {
    // Here the option's name stands before the colon, so the front part is kept.
    what = tr("{1} needs a value", {what.substr(0, colon)});
  }
  return tr("{1} (see 'quintara --help')", {what});
}

// Paths in settings and options may start with ~, as the shell would have them.
void expandPaths(Options& o) {
  for (std::string* path : {&o.disk, &o.screen, &o.attributes, &o.picture, &o.pictures, &o.soundLog})
    if (!path->empty()) *path = expandHome(*path).string();
  // A single - stands for standard input and must not be treated as a path.
  if (o.keys != "-" && !o.keys.empty()) o.keys = expandHome(o.keys).string();
  // A printer queue is a name and not a path, so lp routes stay as typed, as does an empty option.
  if (auto route = pc::printing::parseRoute(o.printer);
      route && !o.printer.empty() && route->kind != pc::printing::RouteChoice::Kind::Lp) {
    std::string target = route->target.empty() ? std::string() : expandHome(route->target).string();
    size_t colon = o.printer.find(':');
    // The prefix is put back before the expanded target: "pdf:~/out" keeps "pdf:" and only "~/out"
    // is expanded. In a plain file name with a colon, the part before it is neither pdf nor raw,
    // so the target replaces the whole text.
    bool prefixed = colon != std::string::npos && (o.printer.substr(0, colon) == "pdf" || o.printer.substr(0, colon) == "raw");
    o.printer = prefixed ? o.printer.substr(0, colon + 1) + target : target;
  }
}

}  // namespace

std::filesystem::path defaultSettingsFile() {
  // A relative XDG_CONFIG_HOME is ignored, as if it were not set.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "quintara" / "quintara.ini";
  if (auto home = homeFolder(); !home.empty()) return home / ".config" / "quintara" / "quintara.ini";
  // An empty path means that there is no default file; readOptions allows for it.
  return {};
}

// Returns nothing when the run is to go on with o filled in, 0 after showing the help or the
// version, and 2 after writing a fault to err.
std::optional<int> readOptions(int argc, const char* const* argv, const std::vector<std::string>& names, Options& o,
                               std::ostream& out, std::ostream& err) {
  CLI::App app{tr("quintara: the programs of the Quintara disk on a virtual PC"), "quintara"};
  const std::filesystem::path settings = settingsFileOf(argc, argv);
  const bool writing = named(argc, argv, "--write-config");
  const std::vector<std::string> args = withSettingsFile(argc, argv);
  // A settings file that is there but gives no text (a folder, a device, no permission) is said
  // here, in one line: it is no file to be read as empty.
  if (!settings.empty() && !writing) {
    std::error_code ec;
    // A missing file passes, since the default one need not exist. Any other status, a failed
    // query included, leads to a trial read whose problem is reported.
    if (std::filesystem::status(settings, ec).type() != std::filesystem::file_type::not_found)
      if (auto read = readInputFile(settings.string()); !read.bytes) {
        err << "quintara: " << tr("cannot read the settings file {1}", {settings.string()}) << ": " << read.problem << "\n";
        return 2;
      }
  }
  // A settings file named on the command line must be there, unless it is the one to be written.
  if (named(argc, argv, "--config") && !writing && !named(argc, argv, "--help") && !named(argc, argv, "-h")) {
    std::error_code ec;
    if (!std::filesystem::exists(settings, ec)) {
      err << "quintara: " << tr("there is no settings file {1}", {settings.string()}) << "\n";
      return 2;
    }
  }
  // Without a home there is no settings file, but --config still names one; the file to be
  // written is not read.
  Commands c = describe(app, o, names, settings.empty() ? std::string("quintara.ini") : settings.string(),
                        std::make_shared<SettingsIni>());
  if (settings.empty() || writing) app.get_config_ptr()->default_str("");
  try {
    if (writing) {
      Options scratch;
      CLI::App bare;
      describe(bare, scratch, names, "", nullptr);
      // Declared as a plain option, so that --config and its value are accepted but the file is
      // not opened.
      bare.add_option("--config");
      parse(bare, args);
      // The options of bare refer to scratch, so the result is copied once the parse has
      // succeeded.
      o = scratch;
    } else {
      parse(app, args);
    }
  } catch (const CLI::CallForHelp&) {
    // Help and version are exceptions derived from ParseError, so their handlers must stand before
    // the general one. The text comes from app even when bare threw, so it includes the
    // description of --config.
    out << app.help();
    return 0;
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    Options scratch;
    CLI::App bare;
    describe(bare, scratch, names, "", nullptr);
    bare.add_option("--config");  // the settings file is not read here
    try {
      parse(bare, args);
    } catch (const CLI::ParseError& alone) {
      // If the arguments fail by themselves, they are reported first, whatever the settings file
      // holds. With --write-config this parse repeats the failed one, so settingsFault is not
      // reached.
      err << "quintara: " << commandLineFault(alone) << "\n";
      return 2;
    }
    err << "quintara: " << settingsFault(args, settings, names, e) << "\n";
    return 2;
  }
  // A subcommand converts to true once it has been parsed. With --write-config only bare is
  // parsed, so this is false.
  o.restore = static_cast<bool>(*c.restore);
  o.settingsFile = settings;
  expandPaths(o);
  return std::nullopt;
}

std::string defaultSettingsText(const std::vector<std::string>& names) {
  Options scratch;
  CLI::App app;
  // Neutral folder values keep the writer's own paths out of the text. The empty settings argument
  // also means that --config is not among the options listed.
  describe(app, scratch, names, "", nullptr, FolderDefaults{"~/.local/share/quintara/disk", "pdf:", ""});
  std::string text = "# " + tr("The settings of quintara: one 'name = value' a line, as the long options without the dashes;") +
                     "\n# " + tr("the command line wins. Remove the '#' before a setting to change it.") + "\n[quintara]\n";
  for (const CLI::Option* option : app.get_options()) {
    std::string name = option->get_single_name();
    // Options of the run and restore subcommands do not turn up here, as they belong to those and
    // not to app.
    if (option->get_lnames().empty() || !option->get_configurable() || name == "help" || name == "version") continue;
    text += "\n# " + option->get_description() + "\n";
    // An option that takes no value is a flag and is shown as false. Others show their default, as
    // in "# memory = 640", or nothing after the = when they have none, as with scale. Each setting
    // starts with #, so the file changes nothing until a line is edited.
    if (option->get_expected_max() == 0) text += "# " + name + " = false\n";
    else text += "# " + name + " =" + (option->get_default_str().empty() ? "" : " " + option->get_default_str()) + "\n";
  }
  return text;
}

}  // namespace launcher
