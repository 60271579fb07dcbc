// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/list_file.h"

#include "saved/text_codec.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saved {

namespace {

// Reads a list file whole within fixed limits, and writes files either by replacing them through a
// temporary file or by appending in place. readListBytes checks the opened file before and while
// it reads, and readListLines turns its bytes into lines. appendLine works on bytes alone and
// leaves the writing to its caller. replaceFile writes, syncs and renames in that order, and a
// temporary left behind by an interrupted write is found again by its name and age. Failures come
// back as a FileError with the file's bare name and a text to show.
FileError errorFor(const QString& path, const QString& text)
{
    return FileError{QFileInfo(path).fileName(), text};
}

FileError systemError(const QString& path, int error)
{
    return errorFor(path, qt_error_string(error));
}

// The bytes live only as long as the returned array: constData() may be used within the same call,
// but a name needed longer has to be kept in a variable, as replaceFile does.
QByteArray encodedPath(const QString& path)
{
    return QFile::encodeName(path);
}

// Closes a descriptor however the function that opened it ends.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Leaves -1 behind, so the destructor does not close the number a second time, when it may
    // already belong to another open file.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Empty means a regular file; otherwise the caller returns the error as it is.
std::optional<FileError> notARegularFile(const QString& path, mode_t mode)
{
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return systemError(path, EISDIR);
    QString kind = QStringLiteral("een bijzonder bestand");
    if (S_ISFIFO(mode))
        kind = QStringLiteral("een FIFO (named pipe)");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = QStringLiteral("een apparaat");
    else if (S_ISSOCK(mode))
        kind = QStringLiteral("een socket");
    return errorFor(path, QStringLiteral("dit is geen gewoon bestand maar ") + kind
                              + QStringLiteral(". Er is niets gelezen of gewijzigd."));
}

FileError tooLarge(const QString& path, qint64 size)
{
    // The size is rounded up to whole megabytes: 1048577 bytes give 2, so a file just over the
    // limit is not shown as being equal to it.
    return errorFor(path, QStringLiteral("het bestand is te groot (%1 MB); een lijst mag hoogstens %2 MB zijn. "
                                         "Er is niets gelezen of gewijzigd.")
                              .arg((size + 1024 * 1024 - 1) / (1024 * 1024))
                              .arg(MaxReadBytes / (1024 * 1024)));
}

FileError tooManyLines(const QString& path)
{
    return errorFor(path, QStringLiteral("het bestand heeft meer dan %1 regels; zoveel kan geen lijst bevatten. "
                                         "Er is niets gelezen of gewijzigd.")
                              .arg(MaxReadLines));
}

bool hasTooManyLines(QByteArrayView bytes)
{
    if (bytes.size() <= MaxReadLines)
        return false; // a line takes a byte at least
    // A last line without a line feed counts too: "a\nb" has one feed and two lines, "a\n" one
    // feed and one line.
    const qsizetype lines = countLineFeeds(bytes).total + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
    return lines > MaxReadLines;
}

} // namespace

ListFiles ListFiles::in(const QDir& folder)
{
    return ListFiles{folder.filePath(LayoutListFile.toString()), folder.filePath(LayoutBackupFile.toString())};
}

ListStamp ListStamp::of(bool exists, QByteArrayView bytes)
{
    // Any seed but 0: with 0, Qt takes a hash several times slower than its AES one.
    constexpr size_t Seed = 0x9E3779B97F4A7C15u;
    // The flag is kept beside size and hash because an absent file and an empty one agree in both.
    // Stamps can only be compared when they are made with the same seed.
    return ListStamp{exists, bytes.size(), qHash(bytes, Seed)};
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    // stat follows links, so the identity is that of the file a link leads to. Any failure, not
    // just a missing file, gives no identity.
    struct stat info {};
    if (::stat(encodedPath(path).constData(), &info) != 0)
        return std::nullopt;
    // Times are in nanoseconds: 2 s and 5 ns give 2000000005. The change time is included because
    // it also moves when a program sets the modification time back.
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                        qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                        qint64(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec};
}

Result<QByteArray> readListBytes(const QString& path)
{
    // Without blocking: opening a FIFO for reading would wait for a writer for ever.
    Descriptor fd(::open(encodedPath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        // A link whose target is gone also gives ENOENT, but lstat still finds the link itself.
        // That is reported as a failure, not as a missing list. The error is saved first because
        // lstat may overwrite errno.
        struct stat link {};
        if (error == ENOENT && ::lstat(encodedPath(path).constData(), &link) != 0)
            return Result<QByteArray>::missing();
        return Result<QByteArray>::failed(systemError(path, error));
    }
    struct stat info {};
    // The open descriptor is asked, not the path, so the file checked is the one that is read even
    // if the name changes hands in between.
    if (::fstat(fd.get(), &info) != 0)
        return Result<QByteArray>::failed(systemError(path, errno));
    if (auto error = notARegularFile(path, info.st_mode))
        return Result<QByteArray>::failed(*error);
    if (info.st_size > MaxReadBytes)
        return Result<QByteArray>::failed(tooLarge(path, info.st_size));
    // The file may grow while it is read: never past the limit.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        // The buffer starts one byte larger than the file, so a file of 1000 bytes is read into
        // 1001 and the next read finds the end without growing it. It is also never full at a
        // read, since a read of zero bytes would look like the end.
        if (got == bytes.size()) {
            // The buffer grows to MaxReadBytes + 1 at most, so filling it proves that the file is
            // over the limit.
            if (bytes.size() > MaxReadBytes)
                return Result<QByteArray>::failed(tooLarge(path, bytes.size()));
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, MaxReadBytes + 1));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Result<QByteArray>::failed(systemError(path, errno));
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    if (hasTooManyLines(bytes))
        return Result<QByteArray>::failed(tooManyLines(path));
    return bytes;
}

Result<ListLines> readListLines(const QString& path)
{
    return readListBytes(path).map([](QByteArray&& bytes) { return ListLines::fromFileBytes(bytes); });
}

namespace {

// True when the bytes are what writing their own lines gives back: every
// line, the last included, ends in CR LF, and a Windows-1252 file does not
// begin with the mark.
bool isWrittenForm(QByteArrayView bytes)
{
    const ListBytes text = listBytes(bytes);
    if (text.text.isEmpty())
        return true; // no lines, with or without the mark of a UTF-8 list
    return text.text.endsWith('\n') && countLineFeeds(text.text).bare == 0;
}

} // namespace

EncodedText appendLine(const QByteArray& fileBytes, const QString& line)
{
    // A first line goes the long way too: in a Windows-1252 list it must not begin with the UTF-8 mark.
    if (!isWrittenForm(fileBytes) || listBytes(fileBytes).text.isEmpty())
        return ListLines::fromFileBytes(fileBytes).written(ListChange{{}, -1, {}, {line}});
    // On this short way the old bytes are copied untouched and only the new line is encoded, in
    // the list's own encoding; substituted therefore speaks of the new line alone.
    const EncodedText added = encodeAs(listBytes(fileBytes).encoding, line);
    EncodedText out;
    out.substituted = added.substituted;
    out.bytes.reserve(fileBytes.size() + added.bytes.size() + 2);
    out.bytes.append(fileBytes).append(added.bytes).append("\r\n");
    return out;
}

QString resolvedPath(const QString& path)
{
    QString target = path;
    // A loop of links ends with the last name reached; the write then fails on it.
    for (int depth = 0; depth < 40; ++depth) {
        // Follows one link per turn, so a link to a link ends at the real file. A path that is no
        // link comes back as given.
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget(); // absolute, resolved against the link's folder
    }
    return target;
}

std::optional<unsigned> permissionBits(const QString& path)
{
    struct stat info {};
    if (::stat(encodedPath(path).constData(), &info) != 0)
        return std::nullopt;
    // The mask keeps the set-user, set-group and sticky bits along with the nine read, write and
    // execute bits.
    return unsigned(info.st_mode & 07777);
}

namespace {

unsigned defaultPermissions()
{
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~unsigned(mask);
}

// The rename is only durable once the folder that holds the new name is on disk.
void syncFolder(const QString& file)
{
    Descriptor folder(::open(encodedPath(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

bool writeAllBytes(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than it was given, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

std::atomic<WriteStageHook> writeStageHook{nullptr};

void reachStage(WriteStage stage, const QString& path)
{
    if (const WriteStageHook hook = writeStageHook.load(std::memory_order_relaxed))
        hook(stage, path);
}

} // namespace

void setWriteStageHook(WriteStageHook hook)
{
    writeStageHook.store(hook, std::memory_order_relaxed);
}

std::optional<FileError> replaceFile(const QString& path, QByteArrayView bytes, LinkMode links,
                                     std::optional<unsigned> permissions)
{
    // A rename onto a link would put a plain file in its place. Follow therefore works on the
    // link's target, while Replace means to overwrite the link itself.
    const QString target = links == LinkMode::Follow ? resolvedPath(path) : path;
    const QByteArray targetName = encodedPath(target);
    struct stat old {};
    const bool exists = ::lstat(targetName.constData(), &old) == 0;
    // Under Replace a link skips these checks, as its target is not touched. Under Follow a link
    // that is still there after resolvedPath is refused as no regular file.
    if (exists && !(links == LinkMode::Replace && S_ISLNK(old.st_mode))) {
        if (auto error = notARegularFile(path, old.st_mode))
            return error;
        // Renaming over a file the user made read-only would overrule that.
        if (::access(targetName.constData(), W_OK) != 0)
            return systemError(path, errno);
    }
    // Permissions given by the caller come first, then those of the regular file being replaced,
    // then the default for a new file. A link's own mode is never taken over.
    const unsigned mode = permissions ? *permissions
                          : exists && S_ISREG(old.st_mode) ? unsigned(old.st_mode & 07777)
                                                           : defaultPermissions();

    QByteArray temporary = encodedPath(temporaryPattern(target));
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return systemError(path, errno);
    reachStage(WriteStage::TemporaryOpened, path);
    // Cleared so that a write that fails without setting errno is reported as EIO below, not with
    // an older error.
    errno = 0;
    // mkostemp makes the file readable by its owner alone, so the mode has to be set. The sync
    // comes before the rename, or a crash could leave the new name on incomplete content.
    const bool written = writeAllBytes(fd.get(), bytes) && ::fchmod(fd.get(), mode_t(mode)) == 0
                         && ::fdatasync(fd.get()) == 0;
    const int writeError = errno != 0 ? errno : EIO;
    // Closed by hand because close can still report a write error, which the destructor would
    // drop. writeError is taken before this, as close may change errno.
    const bool closed = ::close(fd.release()) == 0;
    if (written && closed)
        reachStage(WriteStage::TemporarySynced, path);
    if (!written || !closed || ::rename(temporary.constData(), targetName.constData()) != 0) {
        // After a failed close or rename errno still holds that call's error; it is copied before
        // unlink can change it.
        const int error = !written ? writeError : errno;
        ::unlink(temporary.constData());
        return systemError(path, error);
    }
    reachStage(WriteStage::Renamed, path);
    syncFolder(target);
    reachStage(WriteStage::FolderSynced, path);
    return std::nullopt;
}

std::optional<FileError> removeListFile(const QString& path)
{
    // A file that is already gone counts as removed. For a link only the link goes, not its
    // target.
    if (::unlink(encodedPath(path).constData()) != 0 && errno != ENOENT)
        return systemError(path, errno);
    return std::nullopt;
}

namespace {

const QString TemporaryMark = QStringLiteral(".velomira-");
// Must agree with the six X in temporaryPattern and the six question marks in staleTemporaries.
constexpr qsizetype TemporaryLetters = 6; // what mkostemp puts in place of XXXXXX

} // namespace

QString temporaryPattern(const QString& path)
{
    // The temporary lies in the target's own folder because a rename cannot cross file systems:
    // "lijst.txt" gives ".lijst.txt.velomira-XXXXXX" beside it.
    const QFileInfo file(path);
    return QDir(file.absolutePath()).filePath(QLatin1Char('.') + file.fileName() + TemporaryMark + QStringLiteral("XXXXXX"));
}

bool isTemporaryOf(const QString& path, QStringView fileName)
{
    const QString prefix = QLatin1Char('.') + QFileInfo(path).fileName() + TemporaryMark;
    if (!fileName.startsWith(prefix) || fileName.size() != prefix.size() + TemporaryLetters)
        return false;
    const QStringView letters = fileName.sliced(prefix.size());
    return std::all_of(letters.begin(), letters.end(),
                       [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); });
}

QStringList staleTemporaries(const QString& path, std::chrono::seconds age)
{
    const QFileInfo file(path);
    // A younger temporary may belong to a write still under way, so it is left alone.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    const QString glob = QLatin1Char('.') + file.fileName() + TemporaryMark + QStringLiteral("??????");
    QStringList found;
    // The names begin with a dot, so without Hidden none would be listed.
    QDirIterator it(file.absolutePath(), {glob}, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo candidate = it.fileInfo();
        // The glob takes any six characters; isTemporaryOf narrows them to ASCII letters and
        // digits.
        if (isTemporaryOf(path, candidate.fileName()) && !candidate.isSymLink() && candidate.isFile()
            && candidate.lastModified().toUTC() < before)
            found.append(candidate.absoluteFilePath());
    }
    return found;
}

void removeStaleTemporaries(const QString& path, std::chrono::seconds age)
{
    for (const QString& stale : staleTemporaries(path, age))
        ::unlink(encodedPath(stale).constData());
}

std::optional<FileError> appendToFile(const QString& path, QByteArrayView bytes, std::optional<unsigned> permissions)
{
    // Asked before the open, which creates the file and would make the answer true.
    const bool existed = QFileInfo::exists(path);
    // A link as the last part of the path is refused. The permissions only matter when the file is
    // created, and the umask still applies to them.
    Descriptor fd(::open(encodedPath(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                         mode_t(permissions.value_or(0644))));
    if (fd.get() < 0)
        return systemError(path, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return systemError(path, errno);
    if (auto error = notARegularFile(path, info.st_mode))
        return error;
    if (!writeAllBytes(fd.get(), bytes) || ::fdatasync(fd.get()) != 0)
        return systemError(path, errno);
    // Only a new name changes the folder, so appending to an existing file needs no folder sync.
    if (!existed)
        syncFolder(path);
    return std::nullopt;
}

} // namespace saved
