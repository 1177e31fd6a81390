#pragma once
// Snapshots kept by a snapshot server at a configurable address:
//   GET  {address}/snapshots          a JSON list of {"name", "version", "description",
//                                     "playedTimeMillis", "progressValue"}
//   GET  {address}/snapshots/{name}   the snapshot's bytes; its version in the ETag, its
//                                     metadata in X-Snapshot-Description (percent-encoded),
//                                     X-Snapshot-Played-Time and X-Snapshot-Progress; 404
//                                     when there is none
//   PUT  {address}/snapshots/{name}   the new bytes and metadata, with If-Match: the version
//                                     opened (If-None-Match: * for a new one); 412 when the
//                                     stored one has moved on, which keeps it (the last
//                                     known good); the new version comes back in the ETag
// Every request is bounded by the client's timeouts; its answer comes on the main thread
// (the engine's main-thread queue) and a reply of the wrong shape is an error.
#include "engine/net/HttpClient.h"
#include "engine/platform/SnapshotService.h"

#include <memory>
#include <vector>

namespace ocels {

class HttpSnapshots final : public SnapshotService {
public:
    // The longest snapshot or list taken from the server.
    static constexpr std::uint64_t kMaxReply = 256 * 1024;

    explicit HttpSnapshots(std::string address, HttpLimits limits = DefaultLimits());
    // Pending calls are cancelled: their callbacks never run.
    ~HttpSnapshots() override = default;

    void Open(const std::string& name, bool createIfMissing, SnapshotConflictPolicy policy, OpenDone done) override;
    void Commit(const Snapshot& opened, std::string data, SnapshotMetadata metadata, CommitDone done) override;
    void List(ListDone done) override;

    const std::string& address() const { return address_; }
    static HttpLimits DefaultLimits();

private:
    void Send(HttpRequest request, HttpClient::Done done);

    std::string address_;
    HttpLimits limits_;
    std::vector<std::shared_ptr<HttpCall>> calls_;
};

}  // namespace ocels
