/*
 * Tests the save-file sessions: a SaveFiles slot holds at most one reader or writer session, named
 * by a counting handle string. A file is opened (ReaderFile::open, or open_writer_at for a
 * temporary file beside the target), handed to the slot, then read or written in chunks by handle;
 * session_take gives a writer's target to commit_writer, which moves the temporary file into
 * place. Opens can be bounded in time and cut short by a StopSignal, and exports sweep stale
 * temporary files of ours from the target folder. The fixture gives each test a fresh folder and
 * counts leftover temporary files.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "base64.hpp"
#include "commands.hpp"
#include "save_files.hpp"
#include "scratch_folder.hpp"

namespace vessaryn {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class Folder : public ScratchFolderTest {
 protected:
  Folder() : ScratchFolderTest("save_files_test") {}

  // Binary mode keeps the bytes exact; the unnamed stream flushes and closes at the end of the
  // statement, before the test goes on.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // A failed open records a test failure but returns an empty handle, so the rest of the test
  // still runs.
  std::string open_writer(SaveFiles& files, const std::string& target) {
    Result<std::string> handle = open_writer_at(files, target);
    EXPECT_TRUE(handle.ok()) << (handle.ok() ? "" : handle.error());
    return handle.ok() ? handle.value() : "";
  }
  std::string open_reader(SaveFiles& files, const std::string& name) {
    Result<ReaderFile> file = ReaderFile::open(path(name));
    EXPECT_TRUE(file.ok());
    return files.session_open(std::move(file.value())).value();
  }
};

using SaveSessions = Folder;

// An independent decoder, used to check the encoded chunks without trusting base64_encode. Each
// character adds six bits, and a byte comes out whenever eight are pending: "Zg" gives 25, then
// 25×64+32 = 1632 with 12 bits, and 1632 >> 4 = 102, which is "f". Decoding stops at the first
// "=".
std::string decode_base64(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  int bits = 0, value = 0;
  for (char c : text) {
    if (c == '=') break;
    value = (value << 6) | static_cast<int>(alphabet.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return out;
}

TEST(Base64, StandardAlphabetWithPadding) {
  struct Case {
    std::string bytes, text;
  };
  // Lengths one to four cover both padding forms and a full group; the last row maps high bytes
  // onto "+" and "/".
  const Case cases[] = {{"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},
                        {"foo", "Zm9v"},   {"foob", "Zm9vYg=="},  {"\xfb\xff\xfe", "+//+"}};
  for (const Case& c : cases)
    EXPECT_EQ(base64_encode(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()), c.text);
}

// Handles are compared as exact text, so "01" or " 1" never reach session 1, and an unknown handle
// leaves the open session in place.
TEST_F(SaveSessions, HandlesCountOpensAndCompareAsText) {
  SaveFiles files;
  write("a.cards", "x");
  EXPECT_EQ(open_reader(files, "a.cards"), "1");
  for (const char* other : {"01", " 1", "1 ", "", "2"}) {
    EXPECT_EQ(files.session_read_chunk(other).error(), "文件会话已关闭") << other;
    EXPECT_EQ(files.session_take(other).error(), "文件会话已关闭") << other;
  }
  EXPECT_EQ(files.open_handle(), "1");  // wrong handles leave the session alone
  // A new open replaces the session with the next number, and the old handle then counts as
  // closed.
  EXPECT_EQ(open_reader(files, "a.cards"), "2");
  EXPECT_EQ(files.session_read_chunk("1").error(), "文件会话已关闭");  // replaced
}

// Neither a target folder blocked by a plain file nor a relative target consumes a handle, so the
// first successful open still gets "1".
TEST_F(SaveSessions, FailedOpenBeforeTheSessionUsesNoHandle) {
  SaveFiles files;
  // A target folder that cannot be created fails before the session opens.
  write("plain-file", "");
  EXPECT_FALSE(open_writer_at(files, path("plain-file/inner/save.cards")).ok());
  EXPECT_EQ(open_writer_at(files, "save.cards").error(), "目标文件夹无效");
  EXPECT_EQ(open_writer(files, path("save.cards")), "1");
}

// Only a regular file opens for reading. A named pipe without a writer would
// hold the open for good; a folder, a device or a socket is no save either.
TEST_F(SaveSessions, OnlyRegularFilesOpenAndNothingWaitsForAWriter) {
  write("save.cards", "VESSAROON3\n");
  ASSERT_EQ(mkfifo(path("pipe.cards").c_str(), 0600), 0);
  fs::create_directory(path("folder.cards"));
  fs::create_symlink(path("save.cards"), path("link.cards"));
  struct Case {
    std::string path;
    std::optional<std::string> error;  // nothing: it opens
  };
  // A symbolic link is followed to its regular file, while a pipe, a folder and a device all get
  // the same refusal; a missing file reports the operating system's error text.
  const Case cases[] = {
      {path("save.cards"), std::nullopt},
      {path("link.cards"), std::nullopt},  // a link to a regular file is that file
      {path("pipe.cards"), "所选的不是普通文件，无法作为存档读取。"},
      {path("folder.cards"), "所选的不是普通文件，无法作为存档读取。"},
      {"/dev/zero", "所选的不是普通文件，无法作为存档读取。"},
      {path("missing.cards"), "No such file or directory (os error 2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Result<ReaderFile> opened = ReaderFile::open(c.path);
    if (!c.error) {
      ASSERT_TRUE(opened.ok()) << opened.error();
      // Reads block as usual: the whole file comes in one read.
      SaveFiles files;
      const std::string handle = files.session_open(std::move(opened.value())).value();
      // The 11-byte file fits in one chunk, which decodes back in full.
      EXPECT_EQ(decode_base64(files.session_read_chunk(handle).value()), "VESSAROON3\n");
    } else {
      ASSERT_FALSE(opened.ok());
      EXPECT_EQ(opened.error(), *c.error);
    }
  }
}

// An open that does not answer (a stalled network mount) is given up after
// its limit, or at once when the program stops; a stop also refuses new opens.
TEST_F(SaveSessions, AnOpenThatHangsIsGivenUp) {
  write("save.cards", "x");
  struct Gate {
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
  };
  // Shared ownership keeps the gate alive for openers that are abandoned while still waiting and
  // outlive this scope.
  auto gate = std::make_shared<Gate>();
  // Hangs until the gate opens, then opens the real file (which the abandoned
  // wait closes again).
  ReaderOpener hanging = [gate](const std::string& target) {
    std::unique_lock lock(gate->mutex);
    gate->released.wait(lock, [&] { return gate->open; });
    return ReaderFile::open(target);
  };
  auto stop = std::make_shared<StopSignal>();
  // With a 50 ms limit and the opener held at the gate, the wait runs out and reports the time-out
  // message.
  EXPECT_EQ(open_reader_within(path("save.cards"), std::chrono::milliseconds(50), stop, hanging).error(),
            "所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。");

  // Stopping from another thread ends even the hour-long wait, with the closing message instead of
  // the time-out.
  std::thread stopper([&] { stop->stop(); });
  // Without the stop this wait would last an hour.
  EXPECT_EQ(open_reader_within(path("save.cards"), std::chrono::hours(1), stop, hanging).error(),
            "游戏正在关闭，已停止打开文件。");
  stopper.join();
  // Once stopped, the signal refuses new opens at once, even with the real opener.
  EXPECT_EQ(open_reader_within(path("save.cards"), std::chrono::hours(1), stop).error(), "游戏正在关闭，已停止打开文件。");
  {
    // Releasing the gate lets the abandoned openers finish, so no thread stays blocked after the
    // test.
    std::lock_guard lock(gate->mutex);
    gate->open = true;
  }
  gate->released.notify_all();

  // An open that answers in time is the result, either way it went.
  auto running = std::make_shared<StopSignal>();
  EXPECT_TRUE(open_reader_within(path("save.cards"), std::chrono::hours(1), running).ok());
  EXPECT_EQ(open_reader_within(path("nowhere.cards"), std::chrono::hours(1), running).error(),
            "No such file or directory (os error 2)");
}

TEST_F(SaveSessions, ReadsInChunksThenEmptyForever) {
  std::string bytes(600'000, '\0');
  // Multiplying by a prime modulo 251 spreads values over 0 to 250, NUL included, so any byte
  // mishandled as text would show.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) % 251);
  write("big.cards", bytes);
  write("empty.cards", "");
  write("exact.cards", std::string(2 * kReadChunkBytes, 'z'));
  SaveFiles files;

  const std::string handle = open_reader(files, "big.cards");
  std::string decoded;
  std::vector<std::size_t> lengths;
  for (;;) {
    Result<std::string> chunk = files.session_read_chunk(handle);
    ASSERT_TRUE(chunk.ok());
    // An empty chunk marks the end of the file.
    if (chunk.value().empty()) break;
    lengths.push_back(chunk.value().size());
    decoded += decode_base64(chunk.value());
  }
  // Each full chunk is the padded encoding of 262,144 bytes: 87,382 groups of four characters make
  // 349,528. The remaining 600,000 − 524,288 = 75,712 bytes give 25,238 groups, or 100,952
  // characters.
  EXPECT_EQ(lengths, (std::vector<std::size_t>{349'528, 349'528, 100'952}));
  EXPECT_EQ(decoded, bytes);
  EXPECT_EQ(files.session_read_chunk(handle).value(), "");
  EXPECT_EQ(files.open_handle(), handle);  // the end of the file does not close the session

  const std::string empty = open_reader(files, "empty.cards");
  EXPECT_EQ(files.session_read_chunk(empty).value(), "");

  const std::string exact = open_reader(files, "exact.cards");
  EXPECT_EQ(files.session_read_chunk(exact).value().size(), 349'528u);
  EXPECT_EQ(files.session_read_chunk(exact).value().size(), 349'528u);
  // A file of exactly two chunks yields no short third chunk, only the empty end marker.
  EXPECT_EQ(files.session_read_chunk(exact).value(), "");
}

TEST_F(SaveSessions, WriteLimitsAreInUtf8BytesAndComeFirst) {
  SaveFiles files;
  // Refused before the lock and the handle: no session exists at all.
  EXPECT_EQ(files.session_write_chunk("9", std::string(kWriteChunkBytes + 1, 'a')).error(), "单次写入超限");
  std::string chinese;
  // 349,526 three-byte characters make 1,048,578 bytes: the count is of bytes, not characters.
  for (int i = 0; i < 349'526; ++i) chinese += "存";  // 1,048,578 bytes
  EXPECT_EQ(files.session_write_chunk("9", chinese).error(), "单次写入超限");

  const std::string handle = open_writer(files, path("save.cards"));
  // A chunk of exactly the limit, an empty chunk, and multi-byte text are all accepted, and the
  // commit joins them in order.
  EXPECT_TRUE(files.session_write_chunk(handle, std::string(kWriteChunkBytes, 'a')).ok());
  EXPECT_TRUE(files.session_write_chunk(handle, "").ok());
  EXPECT_TRUE(files.session_write_chunk(handle, "存档").ok());
  Result<SaveSessionKind> taken = files.session_take(handle);
  ASSERT_TRUE(taken.ok());
  // Taking a writer session yields its WriterTarget alternative, which commit_writer moves into
  // place; afterwards no temporary file is left.
  ASSERT_TRUE(commit_writer(std::move(std::get<WriterTarget>(taken.value()))).ok());
  EXPECT_EQ(read("save.cards"), std::string(kWriteChunkBytes, 'a') + "存档");
  EXPECT_EQ(temporary_files(), 0);
}

TEST_F(SaveSessions, WrongKindKeepsTheSession) {
  write("a.cards", "abc");
  SaveFiles files;
  const std::string reader = open_reader(files, "a.cards");
  // A call of the wrong kind is refused without closing the session: the next read still returns
  // "YWJj", the encoding of "abc".
  EXPECT_EQ(files.session_write_chunk(reader, "x").error(), "请选择可写的存档");
  EXPECT_EQ(files.session_read_chunk(reader).value(), "YWJj");

  const std::string writer = open_writer(files, path("b.cards"));
  EXPECT_EQ(files.session_read_chunk(writer).error(), "请选择可读取的存档");
  EXPECT_EQ(files.open_handle(), writer);
  // The writer's temporary file stays while its session is open.
  EXPECT_EQ(temporary_files(), 1);
}

TEST_F(SaveSessions, DroppingAWriterDeletesOnlyItsTemporaryFile) {
  write("save.cards", "old save");
  SaveFiles files;
  const std::string first = open_writer(files, path("save.cards"));
  ASSERT_TRUE(files.session_write_chunk(first, "half").ok());
  EXPECT_EQ(temporary_files(), 1);

  open_writer(files, path("save.cards"));  // a newer open drops the first writer
  // The count stays at one: the dropped writer's file is deleted while the new writer creates its
  // own.
  EXPECT_EQ(temporary_files(), 1);
  files.session_clear();  // as a page load does
  EXPECT_EQ(temporary_files(), 0);
  EXPECT_EQ(read("save.cards"), "old save");
  files.session_clear();  // nothing open: nothing happens
  EXPECT_FALSE(files.open_handle().has_value());
  EXPECT_EQ(files.session_take(first).error(), "文件会话已关闭");
}

TEST_F(SaveSessions, FaultInsideTheLockBreaksTheSlotForGood) {
  write("a.cards", "abc");
  SaveFiles files;
  const std::string handle = open_reader(files, "a.cards");
  // A throw escaping the locked section marks the slot broken, and every later session call
  // refuses.
  EXPECT_THROW(files.locked([]() -> int { throw std::runtime_error("fault"); }), std::runtime_error);
  EXPECT_TRUE(files.broken());
  EXPECT_EQ(files.session_read_chunk(handle).error(), "存档会话不可用");
  EXPECT_EQ(files.session_write_chunk(handle, "x").error(), "存档会话不可用");
  EXPECT_EQ(files.session_take(handle).error(), "存档会话不可用");
  EXPECT_EQ(open_writer_at(files, path("b.cards")).error(), "存档会话不可用");
  // The refused writer's temporary file is removed rather than left behind.
  EXPECT_EQ(temporary_files(), 0);  // the refused writer's temporary file is gone
  files.session_clear();
  EXPECT_EQ(files.open_handle(), handle);  // a broken slot keeps what it holds
  // The size check still comes first.
  EXPECT_EQ(files.session_write_chunk(handle, std::string(kWriteChunkBytes + 1, 'a')).error(), "单次写入超限");
}

// The commit creates the missing nested folders, and the take has already closed the handle.
TEST_F(SaveSessions, CommitIntoANewNestedFolder) {
  SaveFiles files;
  const std::string target = path("new/nested/folder/save.cards");
  const std::string handle = open_writer(files, target);
  ASSERT_TRUE(files.session_write_chunk(handle, "VESSAROON3\n").ok());
  Result<SaveSessionKind> taken = files.session_take(handle);
  ASSERT_TRUE(commit_writer(std::move(std::get<WriterTarget>(taken.value()))).ok());
  EXPECT_EQ(read("new/nested/folder/save.cards"), "VESSAROON3\n");
  EXPECT_EQ(files.session_take(handle).error(), "文件会话已关闭");
}

TEST_F(SaveSessions, CommitOverADirectoryFailsAndLeavesNoTemporaryFile) {
  fs::create_directory(path("save.cards"));
  SaveFiles files;
  const std::string handle = open_writer(files, path("save.cards"));
  ASSERT_TRUE(files.session_write_chunk(handle, "data").ok());
  Result<SaveSessionKind> taken = files.session_take(handle);
  Result<Done> committed = commit_writer(std::move(std::get<WriterTarget>(taken.value())));
  // The move over a directory fails with the operating system's error, the temporary file is
  // deleted, and the directory is left standing.
  EXPECT_EQ(committed.error(), "failed to persist temporary file: Is a directory (os error 21)");
  EXPECT_EQ(temporary_files(), 0);
  EXPECT_TRUE(fs::is_directory(path("save.cards")));
}

TEST_F(SaveSessions, TemporaryFilesAreOrdinaryDocuments) {
  // Fixing the mask makes the expected mode 0644 on any machine; it is restored at once so other
  // tests are unaffected.
  const mode_t old_mask = umask(022);
  Result<TempFile> temp = TempFile::create_in(dir.string());
  umask(old_mask);
  ASSERT_TRUE(temp.ok());
  const std::string name = fs::path(temp.value().path()).filename().string();
  // Twenty characters: the 14-character ".tmp-vessaryn-" prefix plus six letters or digits.
  EXPECT_EQ(name.size(), 20u);
  EXPECT_EQ(name.rfind(".tmp-vessaryn-", 0), 0u);
  for (char c : name.substr(14)) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;
  struct stat info {};
  ASSERT_EQ(stat(temp.value().path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);

  const std::string missing = path("gone");
  Result<TempFile> failed = TempFile::create_in(missing);
  ASSERT_FALSE(failed.ok());
  // The error names the folder and the ".tmp" start of the attempted name.
  EXPECT_EQ(failed.error().rfind("No such file or directory (os error 2) at path " + missing + "/.tmp", 0), 0u);
}

// Sets a file's modification time this many seconds into the past.
void age(const std::string& file, int seconds) {
  // Access and modification times are both moved back; AT_SYMLINK_NOFOLLOW ages a link itself
  // rather than its target.
  struct timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << file;
}

// The sweep removes only a regular file named ".tmp-vessaryn-" plus exactly six letters or digits,
// older than the sweep's age limit, and not held by a running writer. A near-miss name, a young
// file, a folder and a link all survive, and the link's target is untouched.
TEST_F(SaveSessions, AnExportRemovesOnlyTheStaleTemporaryFilesOfOurs) {
  // Left by an export that was killed: ours by name, unlocked, old.
  write(".tmp-vessaryn-Ab12Cd", "half a save");
  // Another program's files, or ours still being written, or too young to judge.
  write(".tmpAb12Cd", "another program's temporary file");
  write(".tmp-vessaryn-Ab12C", "not our name: too short");
  write(".tmp-vessaryn-Ab1_Cd", "not our name: not a letter or digit");
  write("notes.tmp-vessaryn-Ab12Cd", "not our name: a prefix");
  write(".tmp-vessaryn-Young1", "just created");
  fs::create_directory(path(".tmp-vessaryn-Folder"));
  write("elsewhere", "the target of a link");
  fs::create_symlink(path("elsewhere"), path(".tmp-vessaryn-Link01"));
  Result<TempFile> running = TempFile::create_in(dir.string());  // a writer that is still running
  ASSERT_TRUE(running.ok());
  for (const std::string name : {".tmp-vessaryn-Ab12Cd", ".tmpAb12Cd", ".tmp-vessaryn-Ab12C", ".tmp-vessaryn-Ab1_Cd",
                                 "notes.tmp-vessaryn-Ab12Cd", ".tmp-vessaryn-Folder", ".tmp-vessaryn-Link01"})
    age(path(name), 3600);
  // The running writer's file is aged like the stale one, so its survival does not rest on its
  // age.
  age(running.value().path(), 3600);

  // A successful export is what triggers the sweep of its target folder.
  EXPECT_TRUE(write_export_file(path("save.json"), "{}").ok());
  EXPECT_FALSE(fs::exists(path(".tmp-vessaryn-Ab12Cd")));
  for (const std::string name : {".tmpAb12Cd", ".tmp-vessaryn-Ab12C", ".tmp-vessaryn-Ab1_Cd", "notes.tmp-vessaryn-Ab12Cd",
                                 ".tmp-vessaryn-Young1", ".tmp-vessaryn-Folder", "elsewhere"})
    EXPECT_TRUE(fs::exists(path(name))) << name;
  EXPECT_TRUE(fs::is_symlink(path(".tmp-vessaryn-Link01")));
  EXPECT_TRUE(fs::exists(running.value().path()));
  EXPECT_EQ(read("save.json"), "{}");

  // The chunked export's writer cleans its folder the same way.
  write(".tmp-vessaryn-Zz99Yy", "half a chunked save");
  age(path(".tmp-vessaryn-Zz99Yy"), 3600);
  SaveFiles files;
  // Opening a chunked writer sweeps the target folder in the same way.
  open_writer(files, path("save.cards"));
  EXPECT_FALSE(fs::exists(path(".tmp-vessaryn-Zz99Yy")));
  EXPECT_TRUE(fs::exists(running.value().path()));
}

TEST_F(SaveSessions, ExportWritesThroughATemporaryFile) {
  write("save.json", "old");
  // The old content is replaced as written, spaces and newline kept, and no temporary file
  // remains.
  EXPECT_TRUE(write_export_file(path("save.json"), " {\"a\":1} \n").ok());
  EXPECT_EQ(read("save.json"), " {\"a\":1} \n");
  EXPECT_EQ(temporary_files(), 0);
  // The folder is never created for the single-file export.
  Result<Done> missing = write_export_file(path("gone/save.json"), "{}");
  EXPECT_EQ(missing.error().rfind("No such file or directory (os error 2) at path ", 0), 0u);
  EXPECT_FALSE(fs::exists(path("gone")));
  // A relative target is refused with an invalid-parameter error, and a directory target with "Is
  // a directory".
  EXPECT_EQ(write_export_file("save.json", "{}").error(), "invalid input parameter");
  fs::create_directory(path("dir.json"));
  EXPECT_EQ(write_export_file(path("dir.json"), "{}").error(), "Is a directory (os error 21)");
  EXPECT_EQ(temporary_files(), 0);
}

}  // namespace
}  // namespace vessaryn
