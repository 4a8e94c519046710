/*
 * Runs downloads and form posts through one shared network manager and keeps each request's
 * outcome in a state that its handles share. Get and PostForm start the transfer at once; the
 * reply's signals then update the state until Finish stores either a body or an error. Those
 * signals come through Qt's event loop, so a caller that polls IsDone must let the loop run.
 */
#include "engine/net/Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <fmt/format.h>

namespace landslide
{
namespace
{
// More than any content bundle; a server must not be able to fill the memory.
constexpr qint64 LARGEST_BODY = 256 << 20;

// The application object must exist before the first call, because it becomes the manager's parent
// and deletes it.
QNetworkAccessManager& Network()
{
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

QNetworkRequest RequestFor(const std::string& address, double timeoutSeconds)
{
    const QUrl url(QString::fromStdString(address));
    // Another scheme leaves the URL empty, so the refusal arrives as a failed reply, like other
    // errors.
    QNetworkRequest request(url.scheme() == "http" || url.scheme() == "https" ? url : QUrl());
    request.setTransferTimeout(static_cast<int>(timeoutSeconds * 1000));
    return request;
}

// Escapes separators inside a name or value, so that "a&b" becomes "a%26b" and stays one field.
QByteArray Encoded(const std::string& text)
{
    return QByteArray::fromStdString(text).toPercentEncoding();
}
}

struct HttpRequest::State
{
    State(QNetworkReply* started, double timeout) : reply(started), timeoutSeconds(timeout)
    {
        QObject::connect(started, &QNetworkReply::finished, started, [this] { Finish(); });
        QObject::connect(started, &QNetworkReply::downloadProgress, started,
                         [this](qint64 received, qint64 total) { Advance(received, total); });
    }

    // Both connections capture this, so they are cut before the members, the reply among them, are
    // destroyed.
    ~State() { reply->disconnect(); }

    // A body that its length already shows to be too large is not waited for.
    void Advance(qint64 received, qint64 total)
    {
        // An unknown total arrives as -1 and gives 0; 50 of 200 bytes gives 0.25.
        progress = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
        if ((received > LARGEST_BODY || total > LARGEST_BODY) && !tooLarge)
        {
            // Set before abort, which emits finished and so runs Finish within the call; Finish
            // would otherwise report a timeout.
            tooLarge = true;
            reply->abort();
        }
    }

    void Finish()
    {
        done = true;
        // The transfer's own word for either is that it was canceled, which tells nothing.
        if (tooLarge)
            error = fmt::format("The file is larger than {} MiB, the most that is downloaded.", LARGEST_BODY >> 20);
        else if (reply->error() == QNetworkReply::OperationCanceledError)
            error = fmt::format("Nothing arrived for {:g} s.", timeoutSeconds);
        else if (reply->error() == QNetworkReply::NoError)
            body = reply->readAll().toStdString();
        else
            error = reply->errorString().toStdString();
    }

    std::unique_ptr<QNetworkReply> reply;
    double timeoutSeconds;
    bool done = false;
    bool tooLarge = false;
    float progress = 0;
    std::string body;
    std::string error;
};

HttpRequest HttpRequest::Get(const std::string& url, double timeoutSeconds, Priority priority)
{
    QNetworkRequest request = RequestFor(url, timeoutSeconds);
    if (priority == Priority::Low)
        request.setPriority(QNetworkRequest::LowPriority);
    return HttpRequest(std::make_shared<State>(Network().get(request), timeoutSeconds));
}

HttpRequest HttpRequest::PostForm(const std::string& url, const Form& form, double timeoutSeconds)
{
    QByteArrayList fields;
    for (const auto& [name, value] : form)
        fields.append(Encoded(name) + "=" + Encoded(value));
    QNetworkRequest request = RequestFor(url, timeoutSeconds);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return HttpRequest(std::make_shared<State>(Network().post(request, fields.join('&')), timeoutSeconds));
}

bool HttpRequest::IsDone() const
{
    return m_state->done;
}

const std::string& HttpRequest::error() const
{
    return m_state->error;
}

const std::string& HttpRequest::body() const
{
    return m_state->body;
}

float HttpRequest::progress() const
{
    return m_state->progress;
}
}
