/*
 * Makes and changes sound by running command-line programs in a private temporary folder and
 * passing raw float samples through files there. Synthesize, Perform and Apply each go through
 * Sox, which writes out.raw and reads it back as a Track, while EncodeOgg reads an encoded file
 * instead. The names of those files are fixed, so a call overwrites what the one before it left,
 * and two calls on the same Studio must not overlap.
 */
#include "pack/sound/studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>

#include "pack/error.h"

namespace pack {
namespace {

constexpr char kInstruments[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Repeatable noise, no dither, and no messages but failures.
constexpr char kSox[] = "sox -R -D -V1";
constexpr int kOggQuality = 4;
constexpr int kRingOutSeconds = 2;
// Sox clips between its effects, so a track is turned down this far while sox has it.
constexpr double kHeadroomDecibels = 24;

}  // namespace

Studio::Studio(std::string place, int channels) : _place(std::move(place)), _channels(channels) {
  std::string pattern = fs::temp_directory_path() / "tarnwick-sound-XXXXXX";
  // mkdtemp writes the name it chose over the six X's, so the pattern has to be a string of our
  // own that it may change.
  if (!mkdtemp(pattern.data())) throw Error(_place, "cannot make a temporary folder");
  _folder = pattern;
}

Studio::~Studio() {
  // With an error_code, remove_all reports a failure there instead of throwing out of the
  // destructor, which would end the program.
  std::error_code ignored;
  fs::remove_all(_folder, ignored);
}

Track Studio::Synthesize(const std::string& words) const {
  // The null input -n has no header to give a rate or channels, so they stand before it. One
  // channel is synthesized, and sox spreads it over `_channels` on output.
  return Sox(fmt::format("-r {} -c 1 -n", Track::kRate), "synth " + words);
}

Track Studio::Perform(const fs::path& score) const {
  // The copy has a plain name inside the folder, because Run splits its words at spaces and a path
  // that holds one would fall apart.
  WriteFile(_folder / "score.abc", ReadFile(score));
  const std::string report = Run("abc2midi score.abc -o score.mid");
  // The report is searched even after a successful exit, so that a mere warning about the score
  // also stops the work.
  if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos) {
    throw Error(DisplayName(score), "{}", report);
  }
  Run(fmt::format("fluidsynth -niq -r {} -O float -T raw -F score.raw {} score.mid", Track::kRate,
                  kInstruments));
  return Sox(Raw("score.raw", 2), "");
}

Track Studio::Apply(const Track& track, const std::string& effects) const {
  Track quiet = track;
  // 24 dB down is a factor of about 0.063, so a full-scale peak can grow nearly sixteenfold within
  // the effects before sox clips it.
  quiet.Amplify(-kHeadroomDecibels);
  Track result = Sox(Input(quiet), fmt::format("pad 0 {} {}", kRingOutSeconds, effects));
  result.Amplify(kHeadroomDecibels);
  return result;
}

std::string Studio::EncodeOgg(const Track& track) const {
  Run(fmt::format("{} {} -C {} out.ogg", kSox, Input(track), kOggQuality));
  return ReadFile(_folder / "out.ogg");
}

std::string Studio::Raw(std::string_view name, int channels) const {
  // Raw samples carry no header, so type, rate and channels must be spelled out, and sox applies
  // them to the file named after them.
  return fmt::format("-t f32 -r {} -c {} {}", Track::kRate, channels, name);
}

Track Studio::Sox(const std::string& input, const std::string& effects) const {
  Run(fmt::format("{} {} {} {}", kSox, input, Raw("out.raw", _channels), effects));
  return Track(_channels, ReadFile(_folder / "out.raw"));
}

std::string Studio::Input(const Track& track) const {
  WriteFile(_folder / "in.raw", track.Bytes());
  return Raw("in.raw", _channels);
}

std::string Studio::Run(const std::string& words) const {
  // Words are split at whitespace alone and quotes mean nothing, so no single argument can contain
  // a space.
  std::istringstream stream(words);
  std::vector<std::string> arguments(std::istream_iterator<std::string>(stream), {});
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // These pointers lead into the strings of `arguments`, which must stay unchanged until the
  // program has been started.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order: the change of folder comes first so that "report" is created
  // inside it, and stderr is joined to stdout only once stdout leads to that file.
  posix_spawn_file_actions_addchdir_np(&actions, _folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "report", O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure) throw Error(_place, "cannot run {}; is it installed?", arguments.front());

  int status = 0;
  // A status of 0 means a normal exit with code 0; an exit by signal gives another value and
  // counts as failure.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string report = ReadFile(_folder / "report");
  if (!succeeded) throw Error(_place, "\"{}\" failed: {}", words, report);
  return report;
}

}  // namespace pack
