// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace saved {

/// A file that could not be read or written: "VelomiraLijst.txt: Is a directory".
struct FileError {
    QString fileName; // the name without its folder
    QString text;
    QString message() const { return fileName + QStringLiteral(": ") + text; }
};

/// What everything in saved/ that can fail gives: a value, or the error that
/// stopped it. A read may also find no file at all: that is `missing`, with
/// an empty value and no error, as the list rules treat a missing list as an
/// empty one. A step that failed halfway keeps what it did before the error
/// in its value (a saved line whose backup then failed is still saved).
/// An operation with nothing to give returns std::optional<Error>.
template <typename T, typename Error = FileError>
class Result {
public:
    Result() = default;
    Result(T value)
        : m_value(std::move(value))
    {
    }
    static Result failed(Error error, T sofar = T{})
    {
        Result out(std::move(sofar));
        out.m_error = std::move(error);
        return out;
    }
    static Result missing(T empty = T{})
    {
        Result out(std::move(empty));
        out.m_found = false;
        return out;
    }

    bool ok() const { return !m_error; }
    /// False only for a read that found nothing to read.
    bool found() const { return m_found; }
    const std::optional<Error>& error() const { return m_error; }
    void setError(Error error) { m_error = std::move(error); }

    const T& value() const& { return m_value; }
    T& value() & { return m_value; }
    T&& value() && { return std::move(m_value); }
    const T& operator*() const& { return m_value; }
    T& operator*() & { return m_value; }
    const T* operator->() const { return &m_value; }
    T* operator->() { return &m_value; }

    /// The same outcome with the value turned into another.
    template <typename Convert>
    auto map(Convert convert) && -> Result<decltype(convert(std::declval<T&&>())), Error>
    {
        Result<decltype(convert(std::declval<T&&>())), Error> out(convert(std::move(m_value)));
        if (!m_found)
            out = decltype(out)::missing(std::move(*out));
        if (m_error)
            out.setError(std::move(*m_error));
        return out;
    }

private:
    T m_value{};
    std::optional<Error> m_error;
    bool m_found = true;
};

} // namespace saved
