#include "core/MessageDlg.h"

namespace MessageDlgUnit {

class SilentDialogService final : public IDialogService {
public:
    int MessageDlg(const MessageBoxRequest&) override { return mrNone; }
    bool IsShowingMessageDialog() const override { return false; }
};

SilentDialogService silentService;
IDialogService* installed = nullptr;

} // namespace MessageDlgUnit

void InstallDialogService(IDialogService* service)
{
    MessageDlgUnit::installed = service;
}

IDialogService& DialogService()
{
    return MessageDlgUnit::installed ? *MessageDlgUnit::installed : MessageDlgUnit::silentService;
}

int qarnMessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, bool, bool,
                   const QString& caption, int helpContext)
{
    IDialogService& service = DialogService();
    if (service.IsShowingMessageDialog())
        return mrNone;
    return service.MessageDlg({msg, type, buttons, caption, helpContext});
}

void qarnShowMessage(const QString& text)
{
    qarnMessageDlg(text, mtCustom, mbOK, false, false, QarnCaption, 0);
}
