#include "qtplatform/FrontRequests.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>

namespace qtplatform {

namespace {

constexpr int kWaitMs = 2000;
constexpr char kRequest[] = "front\n";

// A short name in the system's folder for sockets: a socket path must stay within about 100 bytes.
QString serverName(const std::string& lockPath) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(lockPath), QCryptographicHash::Sha1);
    return QStringLiteral("velk-") + QString::fromLatin1(hash.toHex().left(16));
}

} // namespace

FrontRequests::FrontRequests(const std::string& lockPath, QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)) {
    const QString name = serverName(lockPath);
    QLocalServer::removeServer(name);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto read = [this, socket] {
                if (socket->readAll().contains('\n')) {
                    Q_EMIT requested();
                }
            };
            connect(socket, &QLocalSocket::readyRead, this, read);
            if (socket->bytesAvailable() > 0) {
                read();
            }
        }
    });
}

bool FrontRequests::listening() const {
    return m_server->isListening();
}

bool FrontRequests::send(const std::string& lockPath) {
    QLocalSocket socket;
    socket.connectToServer(serverName(lockPath));
    if (!socket.waitForConnected(kWaitMs)) {
        return false;
    }
    socket.write(kRequest);
    const bool sent = socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return sent;
}

} // namespace qtplatform
