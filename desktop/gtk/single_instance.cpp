#include "single_instance.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "../core/second_start.hpp"

namespace vessaryn {

namespace {

// The byte a running copy answers with once its window is in front.
constexpr char kShown = '1';
// How long a second start keeps trying: long enough for an exiting copy to
// finish writing a large save file.
constexpr gint64 kWaitMicroseconds = 20 * G_USEC_PER_SEC;
constexpr guint kAnswerSeconds = 3;

gboolean on_incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer data) {
  const bool shown = (*static_cast<std::function<bool()>*>(data))();
  if (shown) {
    GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
    g_output_stream_write_all(out, &kShown, 1, nullptr, nullptr, nullptr);
  }
  return FALSE;
}

GSocketAddress* address_for(const std::string& name) {
  return g_unix_socket_address_new_with_type(name.c_str(), -1, G_UNIX_SOCKET_ADDRESS_ABSTRACT);
}

}  // namespace

SingleInstance::SingleInstance(const std::string& data_folder, std::function<bool()> on_activate)
    : on_activate_(std::move(on_activate)) {
  std::error_code ignored;
  std::filesystem::create_directories(data_folder, ignored);
  // The lock and the abstract socket's name follow the folder with its links
  // resolved: copies with other data folders (other users, tests) never meet,
  // and a copy started through a linked path meets the one on the real path.
  folder_ = instance_folder(data_folder);
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, folder_.c_str(), -1);
  socket_name_ = std::string("kindredvault-") + std::string(digest).substr(0, 32);
  g_free(digest);
  if (try_lock()) listen();
}

SingleInstance::~SingleInstance() {
  stop_listening();
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool SingleInstance::try_lock() {
  const InstanceLock lock = lock_instance(folder_);
  if (lock.state == InstanceLock::State::Held) {
    lock_fd_ = lock.fd;
    return true;
  }
  // Only a lock held by another copy means one is running. Where no lock can
  // be had at all (no lock support on this file system, say) this copy runs
  // alone rather than refuse to start, and says so.
  if (lock.state == InstanceLock::State::Unavailable && !alone_) {
    std::fprintf(stderr, "Vessaryn: no instance lock in %s (%s); a second copy will not be noticed\n",
                 folder_.c_str(), g_strerror(lock.error));
  }
  alone_ = lock.state == InstanceLock::State::Unavailable;
  return false;
}

void SingleInstance::listen() {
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

void SingleInstance::stop_listening() {
  if (!service_) return;
  g_socket_service_stop(service_);
  g_socket_listener_close(G_SOCKET_LISTENER(service_));
  g_object_unref(service_);
  service_ = nullptr;
}

bool SingleInstance::ask_running_copy() {
  GSocketClient* client = g_socket_client_new();
  GSocketAddress* address = address_for(socket_name_);
  GSocketConnection* connection = g_socket_client_connect(client, G_SOCKET_CONNECTABLE(address), nullptr, nullptr);
  g_object_unref(address);
  g_object_unref(client);
  if (!connection) return false;
  // A copy whose main loop has stopped never answers: wait a bounded time.
  g_socket_set_timeout(g_socket_connection_get_socket(connection), kAnswerSeconds);
  char answer = 0;
  gsize read = 0;
  GInputStream* in = g_io_stream_get_input_stream(G_IO_STREAM(connection));
  const bool shown = g_input_stream_read_all(in, &answer, 1, &read, nullptr, nullptr) && read == 1 && answer == kShown;
  g_object_unref(connection);
  return shown;
}

bool SingleInstance::hand_over_or_take() {
  const gint64 deadline = g_get_monotonic_time() + kWaitMicroseconds;
  const SecondStart outcome = settle_second_start({
      [this] { return try_lock() || alone_; },
      [this] { return ask_running_copy(); },
      [deadline] { return g_get_monotonic_time() >= deadline; },
      [waiting = false]() mutable {
        // Said once: the other copy is still starting, or its window has
        // closed and it is finishing its work.
        if (!waiting) std::fprintf(stderr, "Vessaryn: another copy holds the storage and does not answer yet; waiting.\n");
        waiting = true;
        g_usleep(50'000);
      },
  });
  if (outcome == SecondStart::Run && lock_fd_ >= 0) listen();
  return outcome != SecondStart::NoAnswer;
}

}  // namespace vessaryn
