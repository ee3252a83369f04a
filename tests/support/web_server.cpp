/*
 * Serves one folder over HTTP on a loopback port, handling one connection at a time on a
 * background thread. Bundle requests are counted and can be given a fault, which is read anew for
 * each one; other files are served as they are.
 */
#include "support/web_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

namespace test {
namespace {

std::string ReadRequest(int client) {
  std::string request;
  for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
  return request;
}

}  // namespace

WebServer::WebServer(std::filesystem::path folder)
    : _folder(std::move(folder)), _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port is left at zero, so the system picks a free one and getsockname reports which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(_socket, generic, size) != 0 || getsockname(_socket, generic, &size) != 0) {
    throw std::runtime_error("cannot open a port");
  }
  _port = ntohs(address.sin_port);
}

WebServer::~WebServer() {
  // Shutting the socket down makes the blocked accept fail, which ends the thread's loop. Closing
  // waits for the join, so the thread never uses a closed descriptor.
  shutdown(_socket, SHUT_RDWR);
  if (_thread.joinable()) _thread.join();
  close(_socket);
}

void WebServer::Listen() { listen(_socket, SOMAXCONN); }

void WebServer::Start() {
  Listen();
  _thread = std::thread([this] {
    for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
      const std::string request = ReadRequest(client);
      if (!request.starts_with("GET /")) continue;
      const std::string answer = Answer(request);
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  });
}

std::string WebServer::Answer(const std::string& request) {
  const size_t start = request.find('/') + 1;
  // The name ends at a query or a space: "GET /a.bundle?x HTTP/1.0" gives "a.bundle".
  const std::string name = request.substr(start, request.find_first_of("? ", start) - start);
  const bool isBundle = name.ends_with(".bundle");
  bundleRequests += isBundle;
  const Fault now = isBundle ? fault.load() : Fault::None;
  std::ifstream file(_folder / name, std::ios::binary);
  if (!file || now == Fault::NotFound) return "HTTP/1.0 404 Not Found\r\n\r\n";
  std::string body(std::istreambuf_iterator<char>(file), {});
  const size_t promised = body.size();
  if (now == Fault::Cut) body.resize(promised / 2);
  if (now == Fault::Corrupt) body[promised / 2] ^= 1;
  // The promised length is that of the whole file, so a client can tell that a cut body is
  // incomplete; a corrupt one differs by a single bit and keeps its length.
  return fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n{}", promised, body);
}

}  // namespace test
