#pragma once

namespace pack {

class Plan;

// Runs every step, those for particular folders before the catch-alls.
void PlanEverything(Plan& plan);

// SVG files become atlases and pictures.
void PlanArt(Plan& plan);

// Recipes and scores become Ogg Vorbis clips.
void PlanSounds(Plan& plan);

// Each file in Fonts/Faces names an installed typeface, which is packed whole or cut down to what is shown.
void PlanFonts(Plan& plan);

// The sources in Tables/ become the design tables.
void PlanTables(Plan& plan);

// YAML files become JSON, with `use`, `with` and `repeat` worked out.
void PlanDocuments(Plan& plan);

}  // namespace pack
