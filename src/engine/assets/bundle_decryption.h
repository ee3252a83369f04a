#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How a downloaded bundle's file differs from the bundle that was packed.
class BundleDecryption {
 public:
  virtual ~BundleDecryption() = default;

  // Where in the file the bundle begins.
  virtual uint64_t GetFileOffset() const { return 0; }
  // Restores any stretch of the bundle's bytes.
  virtual void Decrypt(std::string& /*bytes*/) const {}
};

// Every byte is masked with a key. This keeps the idly curious out, and nobody else.
class FileStreamDecryption : public BundleDecryption {
 public:
  explicit FileStreamDecryption(uint8_t key) : _key(key) {}

  void Decrypt(std::string& bytes) const override {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ _key);
  }

 private:
  uint8_t _key;
};

// The bundle follows some padding.
class FileOffsetDecryption : public BundleDecryption {
 public:
  uint64_t GetFileOffset() const override { return kPadding; }

 private:
  static constexpr uint64_t kPadding = 32;
};

}  // namespace engine
