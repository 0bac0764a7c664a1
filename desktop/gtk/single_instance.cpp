#include "single_instance.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace vessaryn {

namespace {

gboolean on_incoming(GSocketService*, GSocketConnection*, GObject*, gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return FALSE;
}

GSocketAddress* address_for(const std::string& name) {
  return g_unix_socket_address_new_with_type(name.c_str(), -1, G_UNIX_SOCKET_ADDRESS_ABSTRACT);
}

}  // namespace

SingleInstance::SingleInstance(const std::string& data_folder, std::function<void()> on_activate)
    : on_activate_(std::move(on_activate)) {
  std::error_code ignored;
  std::filesystem::create_directories(data_folder, ignored);
  // The abstract socket's name follows the folder, so copies with other data
  // folders (other users, tests) never meet.
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, data_folder.c_str(), -1);
  socket_name_ = std::string("kindredvault-") + std::string(digest).substr(0, 32);
  g_free(digest);

  const std::string lock_path = data_folder + "/instance.lock";
  const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    alone_ = true;  // no lock possible: run anyway rather than refuse to start
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Only a lock held by another copy means one is running; any other failure
    // (no lock support on this file system, say) lets this copy run alone.
    alone_ = errno != EWOULDBLOCK;
    ::close(fd);
    return;
  }
  lock_fd_ = fd;
  service_ = g_socket_service_new();
  GSocketAddress* address = address_for(socket_name_);
  GError* error = nullptr;
  if (!g_socket_listener_add_address(G_SOCKET_LISTENER(service_), address, G_SOCKET_TYPE_STREAM,
                                     G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, &error)) {
    // This copy holds the lock and runs; only the hand-over is lost: a second
    // start finds no one to answer and says so instead of starting.
    std::fprintf(stderr, "Vessaryn: a second start cannot hand over to this window (%s)\n",
                 error ? error->message : "the instance socket could not be opened");
    if (error) g_error_free(error);
  }
  g_object_unref(address);
  g_signal_connect(service_, "incoming", G_CALLBACK(on_incoming), &on_activate_);
  g_socket_service_start(service_);
}

SingleInstance::~SingleInstance() {
  if (service_) {
    g_socket_service_stop(service_);
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_object_unref(service_);
  }
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool SingleInstance::activate_running() {
  GSocketClient* client = g_socket_client_new();
  GSocketAddress* address = address_for(socket_name_);
  bool reached = false;
  // The running copy may still be starting: try for a few seconds.
  for (int attempt = 0; attempt < 50 && !reached; ++attempt) {
    GSocketConnection* connection =
        g_socket_client_connect(client, G_SOCKET_CONNECTABLE(address), nullptr, nullptr);
    if (connection) {
      reached = true;
      g_object_unref(connection);
    } else {
      g_usleep(100'000);
    }
  }
  g_object_unref(address);
  g_object_unref(client);
  return reached;
}

}  // namespace vessaryn
