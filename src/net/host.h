// The game's servers and where they are.
#pragma once

#include <string>
#include <string_view>

namespace zandrel {

enum class Server { App, Login, Match, Guild, Event };

inline constexpr Server kServers[] = {Server::App, Server::Login, Server::Match, Server::Guild, Server::Event};
inline constexpr std::string_view kBattleSocketPath = "HandleBattle";

int PortOf(Server server);

// Deployment settings, given on the command line and the same for every scene.
struct HostSettings {
  std::string HostName = "127.0.0.1";
  std::string MatchHostName;  // Empty: the same as HostName.
  std::string CaFile;         // Empty: the system's certificate authorities.
  std::string WebSite;        // Empty: the game's web pages where its web addresses say; else this origin serves them.
};

class HostDefine {
 public:
  static void Configure(HostSettings settings);
  static const HostSettings& Settings();

  // Base URLs end with a slash.
  static std::string BaseUrl(Server server);
  static std::string InvitationServerHost();
  static std::string MatchServerHostWs();
};

}  // namespace zandrel
