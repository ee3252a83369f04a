#pragma once

#include <string>
#include <vector>

#include "pack/files.h"
#include "pack/sound/track.h"

namespace pack {

// Runs sox, abc2midi and fluidsynth for one sound, in a temporary folder of its own. What they complain of
// becomes an Error at `place`.
class Studio {
 public:
  Studio(std::string place, int channels);
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  // `words` follow sox's "synth" and may go on with further effects.
  Track Synthesize(const std::string& words) const;
  Track Perform(const fs::path& score) const;
  // Leaves room at the end for the effects to ring out.
  Track Apply(const Track& track, const std::string& effects) const;
  std::string EncodeOgg(const Track& track) const;

 private:
  // The words that name the raw file `name` to sox.
  std::string Raw(std::string_view name, int channels) const;
  Track Sox(const std::string& input, const std::string& effects) const;
  std::string Input(const Track& track) const;
  // Runs a program in the folder, without a shell, and gives what it printed.
  std::string Run(const std::string& words) const;

  std::string _place;
  int _channels;
  fs::path _folder;
};

}  // namespace pack
