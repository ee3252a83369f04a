#pragma once

#include "pack/files.h"

namespace pack {

struct PublishOptions {
  fs::path package;
  fs::path served;
  fs::path settings;  // the players' settings file, if they have one
};

// Adds a package to the folder that a web server serves, with its bundles masked by the settings' key. The
// version is written last and older files stay, so the server may be running meanwhile.
void Publish(const PublishOptions& options);

}  // namespace pack
