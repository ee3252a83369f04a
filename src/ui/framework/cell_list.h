#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/extensions/scene_object_extension.h"

namespace tarnwick {

// The cells below one container. They are made as they are needed and hidden, not destroyed, when they are
// not.
template <class Cell>
class CellList {
 public:
  CellList() = default;
  // Adopts the cells that the container holds already, and hides all its children.
  CellList(ObjectHandle container, AssetPtr<Template> cellTemplate)
      : _container(container), _template(std::move(cellTemplate)) {
    for (const ObjectHandle child : container->Children()) {
      if (const Handle<Cell> cell = child->Get<Cell>()) _cells.push_back(cell);
      child->SetActive(false);
    }
  }

  // Shows a cell for each row, in order, and calls `fill(cell, row)`.
  void Show(const auto& rows, auto fill) {
    while (_cells.size() < rows.size()) {
      _cells.push_back(SceneObject_Extension::Instantiate(_template, _container)->template GetOrAdd<Cell>());
    }
    for (size_t i = 0; i < _cells.size(); ++i) {
      _cells[i]->Host().SetActive(i < rows.size());
      if (i < rows.size()) fill(*_cells[i], rows[i]);
    }
  }

  void ForEachShown(auto visit) const {
    for (const Handle<Cell>& cell : _cells) {
      if (cell->Host().IsActive()) visit(*cell);
    }
  }
  int Count() const { return static_cast<int>(_cells.size()); }

 private:
  ObjectHandle _container;
  AssetPtr<Template> _template;
  std::vector<Handle<Cell>> _cells;
};

}  // namespace tarnwick
