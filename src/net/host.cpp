/*
 * Builds each server's address from one settings object shared by the whole process and a fixed
 * port. Addresses are put together anew at each call, so Configure affects later calls but not
 * strings already returned.
 */
#include "net/host.h"

#include <stdexcept>
#include <utility>

namespace zandrel {
namespace {

constexpr int kInvitationPort = 20012;

HostSettings& CurrentSettings() {
  static HostSettings settings;
  return settings;
}

std::string Origin(const std::string& scheme, const std::string& host, int port) {
  const bool isIpv6 = host.find(':') != std::string::npos;
  return scheme + "://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

const std::string& HostNameOf(Server server) {
  const HostSettings& settings = CurrentSettings();
  return server == Server::Match && !settings.MatchHostName.empty() ? settings.MatchHostName : settings.HostName;
}

}  // namespace

int PortOf(Server server) {
  switch (server) {
    case Server::App:
      return 12077;
    case Server::Login:
      return 13077;
    case Server::Match:
      return 10077;
    case Server::Guild:
      return 14077;
    case Server::Event:
      return 18077;
  }
  throw std::invalid_argument("Unknown server");
}

void HostDefine::Configure(HostSettings settings) { CurrentSettings() = std::move(settings); }

const HostSettings& HostDefine::Settings() { return CurrentSettings(); }

std::string HostDefine::BaseUrl(Server server) { return Origin("https", HostNameOf(server), PortOf(server)); }

std::string HostDefine::InvitationServerHost() { return Origin("https", Settings().HostName, kInvitationPort); }

std::string HostDefine::MatchServerHostWs() {
  return Origin("wss", HostNameOf(Server::Match), PortOf(Server::Match)).append(kBattleSocketPath);
}

}  // namespace zandrel
