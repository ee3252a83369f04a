#pragma once

namespace engine {

// Keeps other copies of the game out of the data folder, which it creates. Service<DataFolderLock>() takes
// the lock for the rest of the run, or throws a FatalError that tells the player why not. However the process
// ends, the system lets go of the lock.
class DataFolderLock {
 public:
  DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int _descriptor;
};

}  // namespace engine
