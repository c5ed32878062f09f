// The mailbox: mails of one award each, in eight languages, that expire. The top-ups' tiers, the monthly cards and
// the seasons' ranking boards send them, and so do scripts:
//
//   server mail gift Diamond:0:50 [SECONDS]     a present from the team, for a week unless told
//   server mail compensation Materia:0:20 60    for a maintenance, gone in a minute
#include "devserver/social/mail.h"

#include <algorithm>
#include <map>

#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "framework/records/enum_names.h"
#include "framework/text/strings.h"
#include "net/protocols/social/mail.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

// 604800 seconds, used by PutMail and by scripts that give no time of their own.
constexpr double kDefaultLifetimeSeconds = 7 * 24 * 3600;
constexpr int kClaimed = 1;
constexpr int kToClaim = 0;
// Each kind in kMailTexts needs a text under this code, as TextOf falls back to it without a
// further check.
constexpr std::string_view kFallbackLanguage = "EN";

// The doubled backslashes in the table below leave a backslash and a letter in the text, not a
// control character, and GetMailContent sends them on unchanged.
struct MailText {
  std::string Title;
  std::string Content;
};

// By kind, then by the language code that the client sends.
const std::map<std::string, std::map<std::string, MailText>, std::less<>> kMailTexts{
    {"gift",
     {{"TW", {"來自團隊的禮物", "感謝你遊玩 Zandrel！\\n這份小禮物請收下。"}},
      {"EN", {"A gift from the team", "Thank you for playing Zandrel!\\nPlease accept this small gift."}},
      {"CN", {"来自团队的礼物", "感谢你游玩 Zandrel！\\n这份小礼物请收下。"}},
      {"VN", {"Quà từ đội ngũ", "Cảm ơn bạn đã chơi Zandrel!\\nXin hãy nhận món quà nhỏ này."}},
      {"MY", {"Hadiah daripada pasukan", "Terima kasih kerana bermain Zandrel!\\nSila terima hadiah kecil ini."}},
      {"ID", {"Hadiah dari tim", "Terima kasih telah bermain Zandrel!\\nTerimalah hadiah kecil ini."}},
      {"JP", {"運営チームからの贈り物", "Zandrel を遊んでくれてありがとう！\\nささやかな贈り物を受け取ってください。"}},
      {"TH", {"ของขวัญจากทีมงาน", "ขอบคุณที่เล่น Zandrel!\\nโปรดรับของขวัญเล็ก ๆ นี้"}}}},
    {"compensation",
     {{"TW", {"維護補償", "伺服器維護期間造成不便\\c敬請見諒。"}},
      {"EN",
       {"Maintenance compensation", "Sorry for the trouble during the maintenance\\c and thank you for waiting."}},
      {"CN", {"维护补偿", "服务器维护期间造成不便\\c敬请见谅。"}},
      {"VN", {"Đền bù bảo trì", "Xin lỗi vì sự bất tiện khi bảo trì\\c cảm ơn bạn đã chờ."}},
      {"MY",
       {"Pampasan penyelenggaraan", "Maaf atas kesulitan semasa penyelenggaraan\\c terima kasih kerana menunggu."}},
      {"ID", {"Kompensasi pemeliharaan", "Maaf atas gangguan selama pemeliharaan\\c terima kasih telah menunggu."}},
      {"JP", {"メンテナンスのお詫び", "メンテナンス中はご不便をおかけしました\\cお待ちいただきありがとうございます。"}},
      {"TH", {"ค่าชดเชยการปิดปรับปรุง", "ขออภัยในความไม่สะดวกระหว่างปิดปรับปรุง\\c ขอบคุณที่รอ"}}}},
    {"top-up",
     {{"TW", {"累積儲值獎勵", "感謝你的支持！\\n這是你本期累積儲值的獎勵。"}},
      {"EN", {"Top-up reward", "Thank you for your support!\\nHere is a reward of this period's top-ups."}},
      {"CN", {"累计充值奖励", "感谢你的支持！\\n这是你本期累计充值的奖励。"}},
      {"VN", {"Thưởng tích nạp", "Cảm ơn bạn đã ủng hộ!\\nĐây là phần thưởng tích nạp kỳ này."}},
      {"MY", {"Ganjaran tambah nilai", "Terima kasih atas sokongan anda!\\nIni ganjaran tambah nilai tempoh ini."}},
      {"ID", {"Hadiah isi ulang", "Terima kasih atas dukunganmu!\\nIni hadiah isi ulang periode ini."}},
      {"JP", {"累計チャージ報酬", "ご支援ありがとうございます！\\n今期の累計チャージ報酬です。"}},
      {"TH", {"รางวัลเติมเงินสะสม", "ขอบคุณที่สนับสนุน!\\nนี่คือรางวัลเติมเงินสะสมรอบนี้"}}}},
    {"season",
     {{"TW", {"賽季排名獎勵", "賽季結束了！\\n這是你在排行榜上的名次獎勵。"}},
      {"EN", {"Season ranking reward", "The season has ended!\\nHere is the reward of your place on the board."}},
      {"CN", {"赛季排名奖励", "赛季结束了！\\n这是你在排行榜上的名次奖励。"}},
      {"VN", {"Thưởng xếp hạng mùa", "Mùa giải đã kết thúc!\\nĐây là phần thưởng cho thứ hạng của bạn."}},
      {"MY", {"Ganjaran kedudukan musim", "Musim telah tamat!\\nIni ganjaran kedudukan anda di papan."}},
      {"ID", {"Hadiah peringkat musim", "Musim telah berakhir!\\nIni hadiah peringkatmu di papan."}},
      {"JP", {"シーズンランキング報酬", "シーズンが終了しました！\\nランキングの順位に応じた報酬です。"}},
      {"TH", {"รางวัลอันดับประจำฤดูกาล", "ฤดูกาลจบลงแล้ว!\\nนี่คือรางวัลตามอันดับของคุณบนกระดาน"}}}},
    {"monthly-card",
     {{"TW", {"鑽石月卡每日獎勵", "你的鑽石月卡每日獎勵到了。"}},
      {"EN", {"Diamond Card: daily reward", "Here is a daily reward of your Diamond Card."}},
      {"CN", {"钻石月卡每日奖励", "你的钻石月卡每日奖励到了。"}},
      {"VN", {"Thẻ kim cương: thưởng mỗi ngày", "Đây là phần thưởng mỗi ngày của Thẻ kim cương của bạn."}},
      {"MY", {"Kad Berlian: ganjaran harian", "Ini ganjaran harian daripada Kad Berlian anda."}},
      {"ID", {"Kartu Berlian: hadiah harian", "Ini hadiah harian dari Kartu Berlian-mu."}},
      {"JP", {"ダイヤカード：毎日の報酬", "ダイヤカードの毎日の報酬です。"}},
      {"TH", {"บัตรเพชร: รางวัลประจำวัน", "นี่คือรางวัลประจำวันจากบัตรเพชรของคุณ"}}}},
};

// Keeps the kind and not the text, so the language is chosen each time the mail is read. The award
// is stored whole, and later changes to what a sender gives do not alter mails already in the box.
struct ServerMail {
  int MailID = 0;
  std::string Kind;
  AwardDefine Award;
  DateTime Expiry;
  // A claimed mail stays in the box and in the list of states until it expires; the flag is what
  // prevents a second payment.
  bool IsClaimed = false;
  RECORD(MailID, Kind, Award, Expiry, IsClaimed)
};

struct MailBox {
  std::vector<ServerMail> Mails;
  // Only grows, so an id is not used again after its mail is removed. If mail 3 expires, the next
  // one is still 4, and a client's old id cannot point to a new mail.
  int LastID = 0;
  RECORD(Mails, LastID)
};

// Expired mails leave the box for good.
std::vector<ServerMail>& MailsOf(Account& account) {
  // Returns the stored list itself, so changes made through it last. Even a caller that only reads
  // may thus shrink the box, and references to mails taken earlier may no longer hold after
  // another call.
  std::vector<ServerMail>& mails = account.State<MailBox>().Mails;
  // A mail whose expiry equals the present moment is already gone, along with an award that was
  // not claimed. The time is taken once, so all mails are measured against the same moment.
  std::erase_if(mails, [now = account.Now()](const ServerMail& mail) { return mail.Expiry <= now; });
  return mails;
}

}  // namespace

// Counts what is still waiting of one kind; claimed and expired mails do not count. The unnamed
// namespace is closed around this function so that other source files can link to it.
int CountMails(Account& account, std::string_view kind) {
  return static_cast<int>(std::ranges::count_if(
      MailsOf(account), [&](const ServerMail& mail) { return !mail.IsClaimed && mail.Kind == kind; }));
}

namespace {

// Lists every mail that has not expired, claimed ones included, with its id, state and expiry
// alone. Texts and awards are fetched by id through GetMailContent.
GetMailStateResultPackage GetMailState(Account& account) {
  GetMailStateResultPackage answer;
  for (const ServerMail& mail : MailsOf(account)) {
    answer.Mails.push_back({mail.MailID, mail.IsClaimed ? kClaimed : kToClaim, TimeText(mail.Expiry)});
  }
  return answer;
}

const MailText& TextOf(std::string_view kind, std::string_view lang) {
  // The kind has to be a key of the table, because the result of find is used at once. SendMail
  // checks this for scripts; callers of PutMail must pass a known kind themselves.
  const auto& languages = kMailTexts.find(kind)->second;
  // The inner maps lack the outer map's transparent comparison, so the language code has to become
  // a std::string to be looked up.
  const auto text = languages.find(std::string(lang));
  // A language code without an entry gets the English text. The reference stays valid after the
  // return because the table lives as long as the program.
  return text != languages.end() ? text->second : languages.at(std::string(kFallbackLanguage));
}

GetMailContentResultPackage GetMailContent(Account& account, const GetMailContentPackage& request) {
  GetMailContentResultPackage answer;
  for (const ServerMail& mail : MailsOf(account)) {
    // Ids that are unknown, expired or already claimed are passed over, so the answer can be
    // shorter than the request. It follows the order of the box, not that of the ids.
    if (mail.IsClaimed || !Contains(request.MailIDList, mail.MailID)) continue;
    const MailText& text = TextOf(mail.Kind, request.Lang);
    answer.MailContentList.push_back({mail.MailID, text.Title, text.Content, mail.Award});
  }
  return answer;
}

// Claims what can be claimed of the ids, once each; the others are left out.
ClaimMailAwardResultPackage Claim(Account& account, const std::vector<int>& ids) {
  std::vector<AwardDefine> awards;
  // Walks the mails and not the ids, so an id sent twice still pays once. The loop variable is a
  // reference; with a copy the claimed flag would be lost and the award could be claimed again.
  for (ServerMail& mail : MailsOf(account)) {
    if (mail.IsClaimed || !Contains(ids, mail.MailID)) continue;
    mail.IsClaimed = true;
    awards.push_back(mail.Award);
  }
  // All awards are granted in one call after the loop, so the client gets a single answer for
  // them. When no id matched, the list is empty.
  return {.AppliedAwards = GrantAwards(account, awards)};
}

// Adds a refusal to Claim, which would pass over a missing or claimed mail in silence and answer
// as if all went well.
ClaimMailAwardResultPackage ClaimOne(Account& account, const ClaimMailAwardPackage& request) {
  const std::vector<ServerMail>& mails = MailsOf(account);
  const ServerMail* mail = FindBy(mails, &ServerMail::MailID, request.MailID);
  if (!mail || mail->IsClaimed) throw Refusal();
  // Claim clears expired mails once more, which may move the list, so the pointer found above must
  // not be used after this call.
  return Claim(account, {request.MailID});
}

// Every new mail passes through here, from scripts and from PutMail. The lifetime is in seconds
// from the account's present time.
void Put(Account& account, std::string_view kind, AwardDefine award, double lifetime) {
  MailBox& box = account.State<MailBox>();
  // The counter is raised before use, so the first mail has id 1. A lifetime of 60 sets the expiry
  // one minute ahead; with 0 the mail is gone the next time the box is read.
  box.Mails.push_back({++box.LastID, std::string(kind), award, account.Now().AddSeconds(lifetime)});
}

void SendMail(Account& account, const Words& words) {
  const std::string& kind = At(words, 0);
  // Checked before anything is stored, since TextOf relies on a known kind. Every key of the table
  // passes, so a script can also send a "season" or "top-up" mail.
  if (!kMailTexts.contains(kind))
    throw std::invalid_argument("server mail gift|compensation TYPE:ITEM:NUMBER [SECONDS]");
  // "Diamond:0:50" splits into the award's type, item and number, which are parsed in that order
  // below.
  const auto fields = Split(At(words, 1), ':');
  // The third word is optional: "60" gives a minute, and leaving it out gives the default week.
  const double lifetime = Count(words) > 2 ? ParseInt(At(words, 2)) : kDefaultLifetimeSeconds;
  Put(account, kind,
      MakeAward(ParseEnum<CommonAwardType>(At(fields, 0)), ParseInt(At(fields, 1)), ParseInt(At(fields, 2))), lifetime);
}

// Claiming one mail goes through ClaimOne, which can refuse; claiming many goes straight to Claim,
// so one stale id does not spoil the rest.
const Feature kMail([](Routes& routes) {
  routes.On<GetMailStateCommand>(GetMailState);
  routes.On<GetMailContentCommand>(GetMailContent);
  routes.On<ClaimMailAwardCommand>(ClaimOne);
  routes.On<ClaimAllMailAwardCommand>(
      [](Account& account, const ClaimAllMailAwardPackage& request) { return Claim(account, request.MailIDList); });
  routes.ScriptCommand("mail", SendMail);
});

}  // namespace

// The entry point for other features, which get the default lifetime and cannot choose another.
// Nothing is merged: two calls with the same kind and award put two mails in the box.
void PutMail(Account& account, std::string_view kind, AwardDefine award) {
  Put(account, kind, award, kDefaultLifetimeSeconds);
}

}  // namespace zandrel::devserver
