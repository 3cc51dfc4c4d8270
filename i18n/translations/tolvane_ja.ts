<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Catalogue</name>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Radio 1</source>
        <translation>無線機 1</translation>
    </message>
    <message>
        <source>Radio 2</source>
        <translation>無線機 2</translation>
    </message>
    <message>
        <source>Radio 3</source>
        <translation>無線機 3</translation>
    </message>
    <message>
        <source>Radio 4</source>
        <translation>無線機 4</translation>
    </message>
    <message>
        <source>Band Data</source>
        <translation>バンドデータ</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>PC App</source>
        <translation>PCアプリ</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切替器</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>list the serial ports, with what the system knows of each</source>
        <translation>シリアルポートを、システムが把握している情報とともに一覧表示します</translation>
    </message>
    <message>
        <source>find the link rate and print it and the firmware version</source>
        <translation>通信速度を検出し、その速度とファームウェアのバージョンを表示します</translation>
    </message>
    <message>
        <source>print the whole setup (--json: as a setup file)</source>
        <translation>設定全体を表示します (--json: 設定ファイルの形式で)</translation>
    </message>
    <message>
        <source>save the whole setup to FILE</source>
        <translation>設定全体を FILE に保存します</translation>
    </message>
    <message>
        <source>write FILE&apos;s setup to the decoder, after asking (--yes: without)</source>
        <translation>FILE の設定を確認のうえデコーダーに書き込みます (--yes: 確認なし)</translation>
    </message>
    <message>
        <source>print the settings that differ from FILE; exit 1 when any do</source>
        <translation>FILE と異なる設定を表示します。違いがあれば終了コード 1</translation>
    </message>
    <message>
        <source>change one thing, read it back and confirm</source>
        <translation>設定を 1 つ変更し、読み戻して確認します</translation>
    </message>
    <message>
        <source>factory values of one group, after asking (--yes: without)</source>
        <translation>1 つのグループを確認のうえ工場出荷時の値に戻します (--yes: 確認なし)</translation>
    </message>
    <message>
        <source>one line per change of band or frequency, until Ctrl+C</source>
        <translation>バンドまたは周波数が変わるたびに 1 行表示します (Ctrl+C まで)</translation>
    </message>
    <message>
        <source>Usage: tolvane-cli COMMAND [options] [arguments]
Reads and changes the setup of a Tolvane band decoder from the command line.

Commands:
</source>
        <translation>使い方: tolvane-cli COMMAND [オプション] [引数]
Tolvane バンドデコーダーの設定をコマンドラインから読み出し、変更します。

コマンド:
</translation>
    </message>
    <message>
        <source>--lang LANGUAGE, with any command, speaks LANGUAGE (de, es, ja, en) or uses the catalogue FILE.qm;
TOLVANE_LANG does the same.
</source>
        <translation>--lang LANGUAGE はどのコマンドでも使え、LANGUAGE (de, es, ja, en) で表示するか、カタログ FILE.qm を使います。
TOLVANE_LANG でも同じです。
</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation>不明なコマンド &quot;%1&quot;。コマンドは %2 です</translation>
    </message>
    <message>
        <source>This text.</source>
        <translation>この説明。</translation>
    </message>
    <message>
        <source>The decoder&apos;s port, named as the window lists it.</source>
        <translation>デコーダーのポート。ウィンドウの一覧と同じ名前で指定します。</translation>
    </message>
    <message>
        <source>Use this link rate instead of searching (1200 to 57600).</source>
        <translation>検索せずにこの通信速度を使います (1200〜57600)。</translation>
    </message>
    <message>
        <source>Address radio N, 1 to 4 (default 1).</source>
        <translation>無線機 N を指定します。1〜4 (既定値 1)。</translation>
    </message>
    <message>
        <source>Give up when the decoder has not answered for S seconds (default 15).</source>
        <translation>デコーダーが S 秒間応答しなければ中止します (既定値 15)。</translation>
    </message>
    <message>
        <source>No progress on standard error.</source>
        <translation>標準エラー出力に進行状況を表示しません。</translation>
    </message>
    <message>
        <source>Print the setup file&apos;s JSON.</source>
        <translation>設定ファイルの JSON を出力します。</translation>
    </message>
    <message>
        <source>Do not ask.</source>
        <translation>確認しません。</translation>
    </message>
    <message>
        <source>%1 needs --port PORT (&quot;tolvane-cli ports&quot; lists them)</source>
        <translation>%1 には --port PORT が必要です (&quot;tolvane-cli ports&quot; で一覧表示)</translation>
    </message>
    <message>
        <source>--rate &quot;%1&quot;: allowed are 1200, 2400, 4800, 9600, 19200, 38400, 57600</source>
        <translation>--rate &quot;%1&quot;: 使用できるのは 1200, 2400, 4800, 9600, 19200, 38400, 57600 です</translation>
    </message>
    <message>
        <source>--radio &quot;%1&quot;: allowed are 1 to 4</source>
        <translation>--radio &quot;%1&quot;: 使用できるのは 1〜4 です</translation>
    </message>
    <message>
        <source>--timeout &quot;%1&quot;: allowed is a whole number of seconds from 1 to %2</source>
        <translation>--timeout &quot;%1&quot;: 1〜%2 の整数 (秒) を指定してください</translation>
    </message>
    <message>
        <source>%1 takes one FILE</source>
        <translation>%1 には FILE を 1 つ指定します</translation>
    </message>
    <message>
        <source>reset takes one of radio, antennas, limits</source>
        <translation>reset には radio, antennas, limits のいずれかを指定します</translation>
    </message>
    <message>
        <source>set %1 takes a band and a value: set %1 20M %2</source>
        <translation>set %1 にはバンドと値を指定します: set %1 20M %2</translation>
    </message>
    <message>
        <source>band &quot;%1&quot;: allowed are %2</source>
        <translation>バンド &quot;%1&quot;: 使用できるのは %2 です</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: allowed is a whole number from 0 to %3</source>
        <translation>%1 &quot;%2&quot;: 0〜%3 の整数を指定してください</translation>
    </message>
    <message>
        <source>antenna</source>
        <translation>アンテナ</translation>
    </message>
    <message>
        <source>limit in kHz</source>
        <translation>上限 (kHz)</translation>
    </message>
    <message>
        <source>set radio takes KEY=VALUE pairs, e.g. set radio type=Icom civ=94</source>
        <translation>set radio には KEY=VALUE の組を指定します (例: set radio type=Icom civ=94)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: write KEY=VALUE, e.g. rate=19200</source>
        <translation>&quot;%1&quot;: KEY=VALUE の形で指定してください (例: rate=19200)</translation>
    </message>
    <message>
        <source>set takes antenna, limit or radio</source>
        <translation>set には antenna, limit, radio のいずれかを指定します</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 は引数を取りません</translation>
    </message>
    <message>
        <source>Interrupted: the write under way ends first; interrupt again to stop at once</source>
        <translation>中断: 実行中の書き込みが終わるのを待ちます。すぐに止めるにはもう一度中断してください</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Radio number</source>
        <translation>無線機番号</translation>
    </message>
    <message>
        <source>Radio type</source>
        <translation>無線機の種類</translation>
    </message>
    <message>
        <source>Radio rate</source>
        <translation>無線機の通信速度</translation>
    </message>
    <message>
        <source>CI-V address</source>
        <translation>CI-V アドレス</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>ポーリング</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation>補助 RS-232</translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation>切替器番号</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>Band </source>
        <extracomment>A row of &quot;show&quot;, joined to a band: &quot;Band 160M&quot;.</extracomment>
        <translation>バンド </translation>
    </message>
    <message>
        <source>antenna %1, limit %2 kHz</source>
        <translation>アンテナ %1、上限 %2 kHz</translation>
    </message>
    <message>
        <source>decoder %1, file %2
</source>
        <translation>デコーダー %1、ファイル %2
</translation>
    </message>
    <message>
        <source>cannot open %1
</source>
        <translation>%1 を開けません
</translation>
    </message>
    <message>
        <source>The port went away.</source>
        <translation>ポートがなくなりました。</translation>
    </message>
    <message>
        <source>Trying %1 bit/s</source>
        <translation>%1 bit/s を試行中</translation>
    </message>
    <message>
        <source>interrupted before a decoder answered on %1</source>
        <translation>%1 でデコーダーが応答する前に中断しました</translation>
    </message>
    <message>
        <source>no decoder answered on %1 as radio %2</source>
        <translation>%1 で無線機 %2 として応答したデコーダーはありません</translation>
    </message>
    <message>
        <source>Reading the decoder</source>
        <translation>デコーダーを読み出し中</translation>
    </message>
    <message>
        <source>Writing the %1</source>
        <translation>書き込み中: %1</translation>
    </message>
    <message>
        <source>interrupted while reading the decoder</source>
        <translation>デコーダーの読み出し中に中断しました</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>中断しました</translation>
    </message>
    <message>
        <source>Setup saved to </source>
        <translation>設定を保存しました: </translation>
    </message>
    <message numerus="yes">
        <source>Write %1 from %2 to the decoder (%n settings change)?</source>
        <translation>
            <numerusform>%2 の %1 をデコーダーに書き込みますか (%n 件の設定が変わります)?</numerusform>
        </translation>
    </message>
    <message>
        <source>interrupted; nothing restored</source>
        <translation>中断しました。何も復元していません</translation>
    </message>
    <message>
        <source>nothing restored</source>
        <translation>何も復元していません</translation>
    </message>
    <message>
        <source>restore from %1</source>
        <translation>%1 からの復元</translation>
    </message>
    <message>
        <source>Restored from %1: %2</source>
        <translation>%1 から復元しました: %2</translation>
    </message>
    <message>
        <source>antenna %1 set to %2</source>
        <translation>%1 のアンテナを %2 に設定</translation>
    </message>
    <message>
        <source>limit %1 set to %2 kHz</source>
        <translation>%1 の上限を %2 kHz に設定</translation>
    </message>
    <message>
        <source>radio setup written</source>
        <translation>無線機の設定を書き込みました</translation>
    </message>
    <message>
        <source>interrupted; nothing reset</source>
        <translation>中断しました。何もリセットしていません</translation>
    </message>
    <message>
        <source>nothing reset</source>
        <translation>何もリセットしていません</translation>
    </message>
    <message>
        <source>reset interrupted: sent, not confirmed</source>
        <translation>リセットを中断しました: 送信済み、未確認</translation>
    </message>
    <message>
        <source>the decoder did not confirm the reset</source>
        <translation>デコーダーがリセットを確認しませんでした</translation>
    </message>
    <message>
        <source> kHz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source>the decoder stopped answering</source>
        <translation>デコーダーが応答しなくなりました</translation>
    </message>
    <message>
        <source>Take each record of the setup from one clean read instead of two that agree (for a line known to be free of noise).</source>
        <translation>設定の各レコードを、一致する2回の読み取りではなく1回の正しい読み取りから取得します（雑音がないと分かっている回線向け）。</translation>
    </message>
    <message>
        <source>
&quot;tolvane-cli COMMAND --help&quot; tells more. Exit codes: 0 done; 1 the decoder did not answer,
refused, or differs (diff); 2 bad usage or a bad file; 3 the port could not be opened;
130 interrupted by Ctrl+C (SIGINT), 143 by SIGTERM. A signal ends a question or a wait at once;
a write under way still ends (a second signal ends that wait too), and the messages say what
was written.
</source>
        <translation>
詳しくは &quot;tolvane-cli コマンド --help&quot; を参照してください。終了コード: 0 完了; 1 デコーダーが応答しない、
拒否した、または差分がある (diff); 2 使い方の誤りまたは不正なファイル; 3 ポートを開けなかった;
130 Ctrl+C (SIGINT) で中断、143 SIGTERM で中断。シグナルを受けると問い合わせや待機はすぐに終わります。
実行中の書き込みは最後まで行います (2 回目のシグナルでその待機も終わります)。何を書き込んだかは
メッセージに表示されます。
</translation>
    </message>
    <message>
        <source>129 by SIGHUP (the terminal closed), as SIGTERM; 1 also when standard output or error
cannot be written. &quot;tolvane-cli --version&quot; prints the version.
</source>
        <translation>129 SIGHUP (端末が閉じられた) で中断、SIGTERM と同じ扱い; 1 は標準出力または標準エラー出力に
書き込めないときにも返します。&quot;tolvane-cli --version&quot; でバージョンを表示します。
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice; give each key once</source>
        <translation>&quot;%1&quot; が 2 回指定されています。各キーは 1 回だけ指定してください</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: allowed are %3</source>
        <translation>%1 &quot;%2&quot;: 使用できるのは %3 です</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>コマンドがありません</translation>
    </message>
    <message>
        <source>Write every setting of FILE even when the decoder already holds them all.</source>
        <translation>デコーダーがすでにすべての設定を持っていても、FILE のすべての設定を書き込みます。</translation>
    </message>
    <message>
        <source>Usage: tolvane-cli %1 [options] %2</source>
        <translation>使い方: tolvane-cli %1 [オプション] %2</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <translation>%1: ファイル名が空です</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>%1 before any answer: the server may be busy with another client, or the address may not be reachable from here</source>
        <translation>応答の前に %1: サーバーが別のクライアントの処理中か、ここからそのアドレスに届かない可能性があります</translation>
    </message>
    <message>
        <source>The decoder already holds every setting of %1; nothing written</source>
        <translation>デコーダーはすでに %1 のすべての設定を持っています。何も書き込みませんでした</translation>
    </message>
    <message>
        <source>Port %1 lost; waiting for it</source>
        <translation>ポート %1 が失われました。復帰を待っています</translation>
    </message>
    <message>
        <source>Port %1 back</source>
        <translation>ポート %1 が復帰しました</translation>
    </message>
</context>
<context>
    <name>DecoderSetup</name>
    <message>
        <source>radio number %1: allowed are 1 to 4</source>
        <translation>無線機番号 %1: 使用できるのは 1〜4 です</translation>
    </message>
    <message>
        <source>radio type %1: allowed are 0 to %2</source>
        <translation>無線機の種類 %1: 使用できるのは 0〜%2 です</translation>
    </message>
    <message>
        <source>radio rate %1: allowed are 0 to %2</source>
        <translation>無線機の通信速度 %1: 使用できるのは 0〜%2 です</translation>
    </message>
    <message>
        <source>aux output %1: allowed are 0 to %2</source>
        <translation>補助出力 %1: 使用できるのは 0〜%2 です</translation>
    </message>
    <message>
        <source>switch %1: allowed are %2 to %3</source>
        <translation>切替器 %1: 使用できるのは %2〜%3 です</translation>
    </message>
    <message>
        <source>target %1: allowed are 0 to %2</source>
        <translation>出力先 %1: 使用できるのは 0〜%2 です</translation>
    </message>
    <message>
        <source>radio setup</source>
        <translation>無線機の設定</translation>
    </message>
    <message>
        <source>antennas</source>
        <translation>アンテナ</translation>
    </message>
    <message>
        <source>1 band limit</source>
        <translation>バンド上限 1 件</translation>
    </message>
    <message numerus="yes">
        <source>%n band limits</source>
        <translation>
            <numerusform>バンド上限 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Up and Down, Home and End in the Connection list: move the highlight</source>
        <translation>「接続」一覧で上下、Home、End: 選択を移動</translation>
    </message>
    <message>
        <source>Enter or Space in the Connection list: connect to the highlighted port (&quot;Disable&quot; closes the port)</source>
        <translation>「接続」一覧で Enter または Space: 選択したポートに接続 (「切断」でポートを閉じます)</translation>
    </message>
    <message>
        <source>Menu key or Shift+F10 in the Connection list: add a network port</source>
        <translation>「接続」一覧でメニューキーまたは Shift+F10: ネットワークポートを追加</translation>
    </message>
    <message>
        <source>Ctrl+PageDown or Ctrl+Tab: next page</source>
        <translation>Ctrl+PageDown または Ctrl+Tab: 次のページ</translation>
    </message>
    <message>
        <source>Ctrl+PageUp or Ctrl+Shift+Tab: previous page</source>
        <translation>Ctrl+PageUp または Ctrl+Shift+Tab: 前のページ</translation>
    </message>
    <message>
        <source>Alt with an underlined letter or digit: go to that field or press that button</source>
        <translation>Alt と下線付きの文字または数字: その欄に移動、またはそのボタンを押す</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab: next and previous field</source>
        <translation>Tab と Shift+Tab: 次の欄と前の欄</translation>
    </message>
    <message>
        <source>Enter on the Antennas page: Save</source>
        <translation>「アンテナ」ページで Enter: 保存</translation>
    </message>
    <message>
        <source>Enter or Space on a band limit: enter its upper limit</source>
        <translation>バンド上限の上で Enter または Space: その上限を入力</translation>
    </message>
    <message>
        <source>Arrow keys in Target: the next or previous target</source>
        <translation>「出力先」で矢印キー: 次または前の出力先</translation>
    </message>
    <message>
        <source>Ctrl+S: Save Setup to File</source>
        <translation>Ctrl+S: 設定をファイルに保存</translation>
    </message>
    <message>
        <source>Ctrl+O: Restore Setup from File</source>
        <translation>Ctrl+O: 設定をファイルから復元</translation>
    </message>
    <message>
        <source>Ctrl+D: Compare with File</source>
        <translation>Ctrl+D: ファイルと比較</translation>
    </message>
    <message>
        <source>Ctrl+Q: Quit</source>
        <translation>Ctrl+Q: 終了</translation>
    </message>
    <message>
        <source>F1: Getting started</source>
        <translation>F1: はじめに</translation>
    </message>
    <message>
        <source>Alt+F: the File menu; Alt+H: the Help menu</source>
        <translation>Alt+F: 「ファイル」メニュー; Alt+H: 「ヘルプ」メニュー</translation>
    </message>
    <message>
        <source>Escape: close a window like this one</source>
        <translation>Escape: このようなウィンドウを閉じる</translation>
    </message>
    <message>
        <source>1. Plug in the decoder. Its serial port appears in the Connection list within a second, with what the adapter is (with --demo, choose &quot;Demo decoder&quot;).</source>
        <translation>1. デコーダーを接続します。そのシリアルポートが 1 秒以内に「接続」一覧に、アダプターの種類とともに表示されます (--demo のときは「デモ用デコーダー」を選びます)。</translation>
    </message>
    <message>
        <source>2. Choose the decoder&apos;s port: click it, or highlight it and press Enter. The lamp counts the rates down and turns green; the log says at which rate, and the three pages are read from the decoder. When no decoder answers, the log says what to check.</source>
        <translation>2. デコーダーのポートを選びます。クリックするか、選択して Enter を押します。ランプが通信速度を順に試して緑になり、ログにどの通信速度かが表示され、3 つのページがデコーダーから読み込まれます。どのデコーダーも応答しないときは、確認すべきことがログに表示されます。</translation>
    </message>
    <message>
        <source>3. Edit a page (Radio, Antennas, Band Limits) and press &quot;Save&quot;; &quot;Load&quot; reads it back from the decoder.</source>
        <translation>3. ページ (無線機、アンテナ、バンド上限) を編集して「保存」を押します。「読み込み」でデコーダーから読み直します。</translation>
    </message>
    <message>
        <source>4. Keep a copy of the whole setup with File, Save Setup to File (Ctrl+S); Restore Setup from File writes it back.</source>
        <translation>4. 「ファイル」の「設定をファイルに保存」(Ctrl+S) で設定全体のコピーを保存します。「設定をファイルから復元」で書き戻します。</translation>
    </message>
    <message>
        <source>Tolvane Decoder Setup %1</source>
        <translation>Tolvane Decoder Setup %1</translation>
    </message>
    <message>
        <source>Sets up the Tolvane band decoder over a serial port: the radio setup, the default antenna of each band and each band&apos;s upper limit.</source>
        <translation>シリアルポート経由で Tolvane バンドデコーダーを設定します: 無線機の設定、各バンドの既定のアンテナ、各バンドの上限。</translation>
    </message>
    <message>
        <source>Licence: not published yet; until it is, all rights are reserved.</source>
        <translation>ライセンス: まだ公開されていません。公開されるまでは、すべての権利を留保します。</translation>
    </message>
    <message>
        <source>Manual pages: man tolvane-setup, man tolvane-cli, man tolvane-emulator</source>
        <translation>マニュアルページ: man tolvane-setup、man tolvane-cli、man tolvane-emulator</translation>
    </message>
    <message>
        <source>README.md: in the top folder of the source</source>
        <translation>README.md: ソースの最上位フォルダーにあります</translation>
    </message>
    <message>
        <source>Copyright and changes: %1; README.md: in the top folder of the source</source>
        <translation>著作権と変更履歴: %1; README.md: ソースの最上位フォルダーにあります</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>&quot;%1&quot; is not a network port: %2. Expected %3.</source>
        <translation>&quot;%1&quot; はネットワークポートではありません: %2。%3 の形で指定してください。</translation>
    </message>
    <message>
        <source>the &quot;[&quot; of the IPv6 address is not closed</source>
        <translation>IPv6 アドレスの &quot;[&quot; が閉じていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv6 address</source>
        <translation>&quot;%1&quot; は IPv6 アドレスではありません</translation>
    </message>
    <message>
        <source>the port number is missing</source>
        <translation>ポート番号がありません</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets</source>
        <translation>IPv6 アドレスは角括弧で囲んでください</translation>
    </message>
    <message>
        <source>the host is missing</source>
        <translation>ホストがありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address</source>
        <translation>&quot;%1&quot; はホスト名でもアドレスでもありません</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>ポートは 1〜65535 の数値にしてください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a setting of the query, which takes ca, cert and key</source>
        <translation>&quot;%1&quot; はクエリの設定ではありません (使えるのは ca、cert、key です)</translation>
    </message>
    <message>
        <source>%1= names no file</source>
        <translation>%1= にファイルが指定されていません</translation>
    </message>
    <message>
        <source>%1= is given twice</source>
        <translation>%1= が二度指定されています</translation>
    </message>
    <message>
        <source>it starts with none of %1</source>
        <translation>%1 のいずれでも始まっていません</translation>
    </message>
    <message>
        <source>only rfc2217s:// and tcps:// take files after a &quot;?&quot;</source>
        <translation>&quot;?&quot; の後にファイルを指定できるのは rfc2217s:// と tcps:// だけです</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT or tcp://HOST:PORT (over TLS rfc2217s://HOST:PORT or tcps://HOST:PORT), for example rfc2217://192.168.1.20:7001 or rfc2217://[::1]:7001</source>
        <translation>rfc2217://HOST:PORT または tcp://HOST:PORT (TLS では rfc2217s://HOST:PORT または tcps://HOST:PORT) (例: rfc2217://192.168.1.20:7001、rfc2217://[::1]:7001)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the scheme &quot;%2&quot; is not one this tool speaks; a network port starts with one of %3; a serial port is named by its device</source>
        <translation>&quot;%1&quot;: スキーム &quot;%2&quot; はこのツールでは使えません。ネットワークポートは %3 のいずれかで始まります。シリアルポートはデバイス名で指定します</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>%1 is no longer present: it was unplugged or renamed since the list was drawn. Plug it in again, or choose another port.</source>
        <translation>%1 はもうありません: 一覧の作成後に取り外されたか名前が変わりました。もう一度接続するか、別のポートを選んでください。</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>システムは理由を示しませんでした。</translation>
    </message>
    <message>
        <source>Permission denied: your user may not open %1.</source>
        <translation>アクセスが拒否されました: このユーザーは %1 を開けません。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, then choose the port again.</source>
        <translation>%1 は別のプログラムが使用中です。そのプログラムを終了してから、もう一度ポートを選んでください。</translation>
    </message>
    <message>
        <source>Permission denied: only %1 may open %2. Ask the computer&apos;s administrator to give the serial ports to a group you can join.</source>
        <translation>アクセスが拒否されました: %2 を開けるのは %1 だけです。コンピューターの管理者に、参加できるグループへシリアルポートを割り当てるよう依頼してください。</translation>
    </message>
    <message>
        <source>Permission denied: your user joined the group %1, which may open %2, after this login began. Log out and in again (or restart the computer): the new group counts from the next login.</source>
        <translation>アクセスが拒否されました: このユーザーが %2 を開けるグループ %1 に加わったのは、今回のログインの後です。ログアウトして再ログインしてください (またはコンピューターを再起動してください)。新しいグループは次回のログインから有効になります。</translation>
    </message>
    <message>
        <source>Permission denied: only members of the group %1 may open %2. Join the group with the command below, then log out and in again (a new group counts from the next login):
sudo usermod -aG %1 $USER</source>
        <translation>アクセスが拒否されました: %2 を開けるのはグループ %1 のメンバーだけです。次のコマンドでグループに参加し、ログアウトして再ログインしてください (新しいグループは次回のログインから有効です):
sudo usermod -aG %1 $USER</translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, but the program that made it (process %3) has ended. Remove the lock file with the command below, then choose the port again:
%4rm %2</source>
        <translation>%1 はロックファイル %2 によって使用中とされていますが、それを作ったプログラム (プロセス %3) は終了しています。次のコマンドでロックファイルを削除してから、もう一度ポートを選んでください:
%4rm %2</translation>
    </message>
    <message>
        <source>another program (a terminal program, a modem or GPS service, or another copy of this tool)</source>
        <translation>別のプログラム (端末プログラム、モデムや GPS のサービス、またはこのツールの別のコピー)</translation>
    </message>
    <message>
        <source>another program: %1 (process %2)</source>
        <translation>別のプログラム: %1 (プロセス %2)</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program, then choose the port again.</source>
        <translation>%1 は %2 が使用中です。そのプログラムを終了してから、もう一度ポートを選んでください。</translation>
    </message>
    <message>
        <source>Permission denied: Windows does not let your user open %1.</source>
        <translation>アクセスが拒否されました: Windows はこのユーザーに %1 を開くことを許可していません。</translation>
    </message>
    <message>
        <source>%1 is in use by another program (Windows gives a serial port to one program at a time). Close that program, then choose the port again.</source>
        <translation>%1 は別のプログラムが使用中です (Windows ではシリアルポートを同時に使えるプログラムは 1 つだけです)。そのプログラムを終了してから、もう一度ポートを選んでください。</translation>
    </message>
    <message>
        <source>choose the port again</source>
        <translation>もう一度ポートを選んでください</translation>
    </message>
    <message>
        <source>run the command again</source>
        <translation>もう一度コマンドを実行してください</translation>
    </message>
    <message>
        <source>%1 is not present: it is unplugged or has another name. Plug it in, or name another port (&quot;tolvane-cli ports&quot; lists them).</source>
        <translation>%1 がありません: 外されているか、別の名前です。接続するか、別のポートを指定してください (&quot;tolvane-cli ports&quot; で一覧表示できます)。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, then run the command again.</source>
        <translation>%1 は別のプログラムが使用中です。そのプログラムを終了してから、もう一度コマンドを実行してください。</translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, but the program that made it (process %3) has ended. Remove the lock file with the command below, then run the command again:
%4rm %2</source>
        <translation>%1 はロックファイル %2 によって使用中とされていますが、それを作ったプログラム (プロセス %3) は終了しています。次のコマンドでロックファイルを削除してから、もう一度コマンドを実行してください:
%4rm %2</translation>
    </message>
    <message>
        <source>%1 is marked as in use by the lock file %2, which names no program (it is empty or damaged, as a program stopped while writing it leaves it). Remove the lock file with the command below, then %3:
%4rm %2</source>
        <translation>%1 はロックファイル %2 によって使用中とされていますが、そのファイルはプログラムを示していません (空か壊れています。書き込み中に止まったプログラムはこのようなファイルを残します)。次のコマンドでロックファイルを削除してから、%3:
%4rm %2</translation>
    </message>
    <message>
        <source>%1 could not be locked, and no lock file or program holds it now: its lock file could not be written (a full disk or a file-size limit stops it), or its holder has just let go. Make room if need be, then %2.</source>
        <translation>%1 をロックできませんでしたが、今はどのロックファイルもプログラムもこのポートを保持していません: ロックファイルを書き込めなかった (ディスクの空き不足やファイルサイズの制限による) か、保持していたものがちょうど手放したところです。必要なら空きを作ってから、%2。</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program, then run the command again.</source>
        <translation>%1 は %2 が使用中です。そのプログラムを終了してから、もう一度コマンドを実行してください。</translation>
    </message>
    <message>
        <source>%1 is in use by another program (Windows gives a serial port to one program at a time). Close that program, then run the command again.</source>
        <translation>%1 は別のプログラムが使用中です (Windows ではシリアルポートは一度に 1 つのプログラムしか使えません)。そのプログラムを終了してから、もう一度コマンドを実行してください。</translation>
    </message>
</context>
<context>
    <name>PortIdentity</name>
    <message>
        <source>the adapter with serial %1</source>
        <translation>シリアル番号 %1 のアダプター</translation>
    </message>
    <message>
        <source>USB device %1:%2 at %3</source>
        <translation>%3 の USB デバイス %1:%2</translation>
    </message>
    <message>
        <source>a device without a serial number</source>
        <translation>シリアル番号のないデバイス</translation>
    </message>
    <message>
        <source>Port %1 is back, but as a new pseudo-terminal, which may be any program&apos;s: not opened</source>
        <translation>ポート %1 は復帰しましたが、新しい疑似端末としてです。どのプログラムのものかわからないため、開きませんでした</translation>
    </message>
    <message>
        <source>Port %1 is back, but it is %2, not %3: not opened</source>
        <translation>ポート %1 は復帰しましたが、%3 ではなく %2 です。開きませんでした</translation>
    </message>
</context>
<context>
    <name>PortLister</name>
    <message>
        <source>serial </source>
        <extracomment>Joined to an adapter&apos;s serial number in the port list&apos;s tooltip: &quot;serial A10K3X9B&quot;.</extracomment>
        <translation>シリアル番号 </translation>
    </message>
    <message>
        <source>built-in serial port</source>
        <translation>内蔵シリアルポート</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a pipe (FIFO)</source>
        <translation>パイプ (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>特殊ファイル</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>unknown key; allowed are %1</source>
        <translation>不明なキーです。使用できるのは %1 です</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is a whole number from %2 to %3</source>
        <translation>%1 は使用できません。%2〜%3 の整数を指定してください</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are %2</source>
        <translation>%1 は使用できません。使用できるのは %2 です</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are true and false</source>
        <translation>%1 は使用できません。使用できるのは true と false です</translation>
    </message>
    <message>
        <source>must be an object with the keys %1</source>
        <translation>キー %1 を持つオブジェクトにしてください</translation>
    </message>
    <message>
        <source>missing; the radio section needs all of %1</source>
        <translation>ありません。radio セクションには %1 のすべてが必要です</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are two hex digits 00 to FF (FF lets the decoder find the address)</source>
        <translation>%1 は使用できません。00〜FF の 16 進数 2 桁を指定してください (FF ならデコーダーがアドレスを検出します)</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed are two hex digits 00 to FF</source>
        <translation>%1 は使用できません。00〜FF の 16 進数 2 桁を指定してください</translation>
    </message>
    <message>
        <source>must be an object with one antenna for each of %1</source>
        <translation>%1 のそれぞれにアンテナを 1 つ持つオブジェクトにしてください</translation>
    </message>
    <message>
        <source>missing; the decoder takes all twelve antennas at once, so the section needs every band</source>
        <translation>ありません。デコーダーは 12 個のアンテナを一度に受け取るため、このセクションにはすべてのバンドが必要です</translation>
    </message>
    <message>
        <source>must be an object of band names (%1) and limits in kHz</source>
        <translation>バンド名 (%1) と上限 (kHz) のオブジェクトにしてください</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1: not a setup file: JSON error at line %2, column %3: %4</source>
        <translation>%1: 設定ファイルではありません: %2 行 %3 列に JSON の誤り: %4</translation>
    </message>
    <message>
        <source>%1: not a setup file: it must be one JSON object</source>
        <translation>%1: 設定ファイルではありません: JSON オブジェクト 1 つである必要があります</translation>
    </message>
    <message>
        <source>appears more than once; each key may appear once</source>
        <translation>2 回以上出てきます。各キーは 1 回だけにしてください</translation>
    </message>
    <message>
        <source>missing; a setup file holds &quot;format&quot;: &quot;%1&quot;</source>
        <translation>ありません。設定ファイルには &quot;format&quot;: &quot;%1&quot; が必要です</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is &quot;%2&quot;</source>
        <translation>%1 は使用できません。使用できるのは &quot;%2&quot; です</translation>
    </message>
    <message>
        <source>missing; this tool reads version %1</source>
        <translation>ありません。このツールが読めるのはバージョン %1 です</translation>
    </message>
    <message>
        <source>%1 is newer than this tool reads (version %2); use a newer tool</source>
        <translation>%1 はこのツールが読めるもの (バージョン %2) より新しい形式です。新しいツールを使ってください</translation>
    </message>
    <message>
        <source>%1 is not allowed; allowed is a text</source>
        <translation>%1 は使用できません。テキストを指定してください</translation>
    </message>
    <message>
        <source>holds none of &quot;radio&quot;, &quot;antennas&quot; and &quot;limits_khz&quot; with a value: nothing to restore</source>
        <translation>&quot;radio&quot;、&quot;antennas&quot;、&quot;limits_khz&quot; のどれにも値がありません: 復元するものがありません</translation>
    </message>
    <message>
        <source>%1: cannot read: it is %2, not a regular file</source>
        <translation>%1: 読み込めません: 通常のファイルではなく%2です</translation>
    </message>
    <message>
        <source>%1: reading interrupted</source>
        <translation>%1: 読み込みを中断しました</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: 読み込めません: %2</translation>
    </message>
    <message>
        <source>%1: not a setup file: larger than %2 bytes</source>
        <translation>%1: 設定ファイルではありません: %2 バイトを超えています</translation>
    </message>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: 書き込めません: %2</translation>
    </message>
    <message>
        <source>it is %1, not a regular file; choose a file name</source>
        <translation>通常のファイルではなく%1です。ファイル名を選んでください</translation>
    </message>
    <message>
        <source>(not read)</source>
        <translation>(未読み込み)</translation>
    </message>
    <message>
        <source>Radio number</source>
        <translation>無線機番号</translation>
    </message>
    <message>
        <source>Radio type</source>
        <translation>無線機の種類</translation>
    </message>
    <message>
        <source>Radio rate</source>
        <translation>無線機の通信速度</translation>
    </message>
    <message>
        <source>CI-V address</source>
        <translation>CI-V アドレス</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>ポーリング</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation>補助 RS-232</translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation>切替器番号</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>Antenna %1</source>
        <translation>アンテナ %1</translation>
    </message>
    <message>
        <source>Limit %1 (kHz)</source>
        <translation>上限 %1 (kHz)</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>ユーザー %1</translation>
    </message>
    <message>
        <source>the link %1 belongs to %2 and lies in the shared folder %3; a link there is followed only when it belongs to you or to the folder&apos;s owner</source>
        <translation>リンク %1 は %2 の所有で、共有フォルダー %3 にあります。そこにあるリンクは、あなたかフォルダーの所有者のものである場合にだけたどります</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it has another name (a hard link) that would keep the old text; save under another name, or remove the other name first</source>
        <translation>古い内容を保持し続ける別の名前 (ハードリンク) があります。別の名前で保存するか、先にもう一方の名前を削除してください</translation>
    </message>
    <message>
        <source>it has %1 other names (hard links) that would keep the old text; save under another name, or remove the other names first</source>
        <translation>古い内容を保持し続ける別の名前 (ハードリンク) が %1 個あります。別の名前で保存するか、先にほかの名前を削除してください</translation>
    </message>
</context>
<context>
    <name>SetupOperations</name>
    <message>
        <source>%1: decoder %2, file %3</source>
        <translation>%1: デコーダー %2、ファイル %3</translation>
    </message>
    <message>
        <source>; verified</source>
        <translation>、確認済み</translation>
    </message>
    <message>
        <source>%1 interrupted; %2%3</source>
        <translation>%1を中断しました。%2%3</translation>
    </message>
    <message>
        <source>; not verified</source>
        <translation>、未確認</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>%1: %2, but not verified: %3</source>
        <translation>%1: %2、ただし未確認: %3</translation>
    </message>
    <message>
        <source> not verified: the decoder holds other values</source>
        <translation>は未確認: デコーダーに別の値があります</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n more lines in the message log</source>
        <translation>
            <numerusform>メッセージログにさらに %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a spoken list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source> and </source>
        <comment>before the last item of a spoken list</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>TAppFileDialogs</name>
    <message>
        <source>Decoder setups (*.json);;All files (*)</source>
        <translation>デコーダー設定 (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Setup to File</source>
        <translation>設定をファイルに保存</translation>
    </message>
</context>
<context>
    <name>TComm</name>
    <message>
        <source>Disable</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Port %1: %2; trying again every %3 s</source>
        <translation>ポート %1: %2。%3 秒ごとに再試行します</translation>
    </message>
    <message>
        <source>Port %1: %2; trying again in %3 s</source>
        <translation>ポート %1: %2。%3 秒後に再試行します</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>応答なし</translation>
    </message>
</context>
<context>
    <name>TDecoderSession</name>
    <message>
        <source>radio setup</source>
        <translation>無線機の設定</translation>
    </message>
    <message>
        <source>antennas</source>
        <translation>アンテナ</translation>
    </message>
    <message>
        <source>band limits</source>
        <translation>バンド上限</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>上限 %1</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>written: </source>
        <translation>書き込み済み: </translation>
    </message>
    <message>
        <source>; sent, not confirmed: </source>
        <translation>。送信済み、未確認: </translation>
    </message>
    <message>
        <source>; not written: </source>
        <translation>。未書き込み: </translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>the decoder did not send its %1</source>
        <translation>デコーダーが%1を送りませんでした</translation>
    </message>
    <message>
        <source>the read stopped</source>
        <translation>読み出しが止まりました</translation>
    </message>
    <message>
        <source>limits %1</source>
        <translation>上限 %1</translation>
    </message>
    <message>
        <source>the decoder&apos;s %1 could not be read cleanly</source>
        <translation>%1を正しく読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>TDemoEmulator</name>
    <message>
        <source>The decoder emulator %1 is missing or cannot be run</source>
        <translation>デコーダーエミュレーター %1 がないか、実行できません</translation>
    </message>
    <message>
        <source>The decoder emulator did not start: %1</source>
        <translation>デコーダーエミュレーターが起動しませんでした: %1</translation>
    </message>
    <message>
        <source>The decoder emulator named no port within %1 s</source>
        <translation>デコーダーエミュレーターが %1 秒以内にポートを示しませんでした</translation>
    </message>
    <message>
        <source>The decoder emulator ended at once: %1</source>
        <translation>デコーダーエミュレーターがすぐに終了しました: %1</translation>
    </message>
</context>
<context>
    <name>TNetworkPort</name>
    <message>
        <source>connection refused by {endpoint}</source>
        <translation>{endpoint} が接続を拒否しました</translation>
    </message>
    <message>
        <source>host not found: {host}</source>
        <translation>ホストが見つかりません: {host}</translation>
    </message>
    <message>
        <source>{endpoint} closed the connection</source>
        <translation>{endpoint} が接続を閉じました</translation>
    </message>
    <message>
        <source>network unreachable on the way to {endpoint}</source>
        <translation>{endpoint} へのネットワークに到達できません</translation>
    </message>
    <message>
        <source>not allowed to connect to {endpoint}</source>
        <translation>{endpoint} への接続は許可されていません</translation>
    </message>
    <message>
        <source>no answer from %1 within %2 s</source>
        <translation>%2 秒以内に %1 から応答がありません</translation>
    </message>
    <message>
        <source>no RFC 2217 answer from %1 within %2 s</source>
        <translation>%2 秒以内に %1 から RFC 2217 の応答がありません</translation>
    </message>
    <message>
        <source>%1 refused RFC 2217 port control</source>
        <translation>%1 が RFC 2217 のポート制御を拒否しました</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>%1 closed the connection without a word of RFC 2217, as a TLS server does: if it is one, use rfc2217s://%1</source>
        <translation>%1 は RFC 2217 の応答なしに接続を閉じました (TLS サーバーの振る舞いです)。TLS サーバーなら rfc2217s://%1 を使ってください</translation>
    </message>
</context>
<context>
    <name>TRateSearch</name>
    <message>
        <source>%1 baud</source>
        <translation>%1 ボー</translation>
    </message>
    <message>
        <source>%1 to %2 baud</source>
        <translation>%1〜%2 ボー</translation>
    </message>
</context>
<context>
    <name>TStartOptions</name>
    <message>
        <source>Setup tool of the Tolvane band decoder.</source>
        <translation>Tolvane バンドデコーダーの設定ツール。</translation>
    </message>
    <message>
        <source>Start a demo decoder on a pseudo-terminal and list its port.</source>
        <translation>疑似端末でデモ用デコーダーを起動し、そのポートを一覧表示します。</translation>
    </message>
    <message>
        <source>Show the tool in LANGUAGE (de, es, ja, en) or with the catalogue FILE.qm instead of the system&apos;s language; TOLVANE_LANG does the same.</source>
        <translation>システムの言語の代わりに LANGUAGE (de, es, ja, en) で、またはカタログ FILE.qm を使って表示します。TOLVANE_LANG でも同じです。</translation>
    </message>
    <message>
        <source>Unexpected argument: %1
</source>
        <translation>予期しない引数: %1
</translation>
    </message>
    <message>
        <source>List PORT after the system&apos;s serial ports (repeatable): a port the system does not list, or a decoder on the network as rfc2217://HOST:PORT or tcp://HOST:PORT, or over TLS as rfc2217s://HOST:PORT or tcps://HOST:PORT (?ca=FILE&amp;cert=FILE&amp;key=FILE).</source>
        <translation>システムのシリアルポートの後に PORT を一覧表示します (複数指定可): システムが一覧表示しないポート、またはネットワーク上のデコーダー (rfc2217://HOST:PORT または tcp://HOST:PORT、TLS では rfc2217s://HOST:PORT または tcps://HOST:PORT、?ca=FILE&amp;cert=FILE&amp;key=FILE)。</translation>
    </message>
</context>
<context>
    <name>TTlsChannel</name>
    <message>
        <source>the station&apos;s CA certificate</source>
        <translation>局の CA 証明書</translation>
    </message>
    <message>
        <source>your certificate</source>
        <translation>あなたの証明書</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>あなたの鍵</translation>
    </message>
    <message>
        <source> (the default; name another with ?%1=FILE)</source>
        <translation> (既定のファイルです。別のファイルは ?%1=FILE で指定します)</translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>を読み込めません: </translation>
    </message>
    <message>
        <source>may be read by others, so it is refused. Make it yours alone: chmod 600 %1</source>
        <translation>は他のユーザーも読めるため拒否しました。自分専用にしてください: chmod 600 %1</translation>
    </message>
    <message>
        <source>holds no certificate in PEM form</source>
        <translation>に PEM 形式の証明書がありません</translation>
    </message>
    <message>
        <source>holds no unencrypted private key in PEM form (an encrypted key must be decrypted first: openssl pkey -in %1 -out NEWFILE)</source>
        <translation>に暗号化されていない PEM 形式の秘密鍵がありません (暗号化された鍵は先に復号してください: openssl pkey -in %1 -out NEWFILE)</translation>
    </message>
    <message>
        <source>a plain RFC 2217 server: use rfc2217://%1</source>
        <translation>TLS なしの RFC 2217 サーバーです。rfc2217://%1 を使ってください</translation>
    </message>
    <message>
        <source>a plain server, not TLS: try rfc2217://%1 or tcp://%1</source>
        <translation>TLS ではないサーバーです。rfc2217://%1 か tcp://%1 を試してください</translation>
    </message>
    <message>
        <source>%1 greeted before any TLS handshake: it seems to be %2</source>
        <translation>%1 は TLS ハンドシェイクの前に応答しました。%2</translation>
    </message>
    <message>
        <source>%1 closed the connection during the TLS handshake</source>
        <translation>%1 が TLS ハンドシェイク中に接続を閉じました</translation>
    </message>
    <message>
        <source>the TLS handshake with %1 failed: %2</source>
        <translation>%1 との TLS ハンドシェイクに失敗しました: %2</translation>
    </message>
    <message>
        <source>the station closed the connection right after the TLS handshake: its ser2net did not accept your certificate %1 (CN &quot;%2&quot;). On the station, that CN needs a folder %2/allowed_certs under the authdir of ser2net&apos;s connection, holding the station&apos;s CA or this certificate, and openssl rehash run on it.</source>
        <translation>局は TLS ハンドシェイクの直後に接続を閉じました。局の ser2net があなたの証明書 %1 (CN &quot;%2&quot;) を受け付けませんでした。局では、ser2net の接続の authdir の下にこの CN のフォルダー %2/allowed_certs が必要です。そこに局の CA かこの証明書を置き、openssl rehash を実行してください。</translation>
    </message>
    <message>
        <source>no TLS handshake with %1 within %2 s</source>
        <translation>%1 との TLS ハンドシェイクが %2 秒以内にありません</translation>
    </message>
    <message>
        <source>the server&apos;s certificate (CN &quot;%1&quot;) is not signed by the station&apos;s CA %2: this is not the station&apos;s server, or ca= names another CA</source>
        <translation>サーバーの証明書 (CN &quot;%1&quot;) は局の CA %2 で署名されていません。局のサーバーではないか、ca= が別の CA を指しています</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for %1, not for %2: connect by one of those names, or give the station a certificate for %2</source>
        <translation>サーバーの証明書は %1 用で、%2 用ではありません。これらの名前のどれかで接続するか、局に %2 用の証明書を用意してください</translation>
    </message>
    <message>
        <source>the server&apos;s certificate expired on %1</source>
        <translation>サーバーの証明書は %1 に期限切れになりました</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is valid only from %1 (is this computer&apos;s clock right?)</source>
        <translation>サーバーの証明書は %1 から有効です (このコンピューターの時計は正しいですか?)</translation>
    </message>
    <message>
        <source>no name at all</source>
        <translation>名前なし</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Connected at </source>
        <extracomment>Joined to the rate and &quot; baud&quot;: &quot;Connected at 19200 baud&quot;.</extracomment>
        <translation>接続完了: </translation>
    </message>
    <message>
        <source> baud</source>
        <extracomment>After the rate: &quot;Connected at 19200 baud&quot;.</extracomment>
        <translation> ボー</translation>
    </message>
    <message>
        <source>No band data</source>
        <translation>バンドデータなし</translation>
    </message>
    <message>
        <source>No Frequency</source>
        <translation>周波数なし</translation>
    </message>
    <message>
        <source>Set radio configuration to factory defaults?</source>
        <translation>無線機の設定を工場出荷時の状態に戻しますか?</translation>
    </message>
    <message>
        <source>Reset antenna assignements to factory defaults?</source>
        <translation>アンテナの割り当てを工場出荷時の状態に戻しますか?</translation>
    </message>
    <message>
        <source>Reset Band Limits to factory defaults?</source>
        <translation>バンド上限を工場出荷時の状態に戻しますか?</translation>
    </message>
    <message>
        <source>Radio setup set to defaults</source>
        <translation>無線機の設定を工場出荷時の状態に戻しました</translation>
    </message>
    <message>
        <source>Antenna assignments set to defaults</source>
        <translation>アンテナの割り当てを工場出荷時の状態に戻しました</translation>
    </message>
    <message>
        <source>Band limits set to defaults</source>
        <translation>バンド上限を工場出荷時の状態に戻しました</translation>
    </message>
    <message>
        <source>Disconected</source>
        <extracomment>The link lamp when no decoder answers (the English misspelling is the decoder tool&apos;s own).</extracomment>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>The link lamp during the rate search, followed by the rate&apos;s number counting down: &quot;Connecting...7&quot;.</extracomment>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Using </source>
        <extracomment>Above the port list, joined to the port&apos;s name: &quot;Using /dev/ttyUSB0&quot;.</extracomment>
        <translation>使用中: </translation>
    </message>
    <message>
        <source>Error closing COM port</source>
        <translation>COM ポートを閉じる際にエラーが発生しました</translation>
    </message>
    <message>
        <source>Error opening </source>
        <extracomment>Joined to the port&apos;s name: &quot;Error opening /dev/ttyUSB0&quot;.</extracomment>
        <translation>ポートを開けません: </translation>
    </message>
    <message>
        <source>Antenna assignments updated</source>
        <translation>アンテナの割り当てを更新しました</translation>
    </message>
    <message>
        <source>Radio configuration updated</source>
        <translation>無線機の設定を更新しました</translation>
    </message>
    <message>
        <source>Band limit updated</source>
        <translation>バンド上限を更新しました</translation>
    </message>
    <message>
        <source>Turn VFO knob to acquire Icom CI-V address</source>
        <translation>Icom CI-V アドレスを取得するには VFO ダイヤルを回してください</translation>
    </message>
    <message>
        <source>Icom CI-V address set to </source>
        <extracomment>Joined to the address found: &quot;Icom CI-V address set to 94&quot;.</extracomment>
        <translation>Icom CI-V アドレスを設定しました: </translation>
    </message>
    <message>
        <source>Tolvane Firmware Version:  </source>
        <extracomment>The status bar, joined to the version the decoder sends.</extracomment>
        <translation>Tolvane ファームウェア バージョン:  </translation>
    </message>
    <message>
        <source> KHz</source>
        <extracomment>The status bar, after the frequency: &quot;14074 KHz&quot;.</extracomment>
        <translation> kHz</translation>
    </message>
    <message>
        <source>Radio configuration received</source>
        <translation>無線機の設定を受信しました</translation>
    </message>
    <message>
        <source>Icom CI-V address must be 2 characters (0-9, A-F)</source>
        <translation>Icom CI-V アドレスは 2 文字 (0-9, A-F) で入力してください</translation>
    </message>
    <message>
        <source>Antenna configuration received</source>
        <translation>アンテナの設定を受信しました</translation>
    </message>
    <message>
        <source>Upper limit for </source>
        <extracomment>Joined to a band and &quot; received&quot;: &quot;Upper limit for 160M received&quot;.</extracomment>
        <translation>バンド </translation>
    </message>
    <message>
        <source> received</source>
        <extracomment>After &quot;Upper limit for &quot; and a band: &quot;Upper limit for 160M received&quot;.</extracomment>
        <translation> の上限を受信しました</translation>
    </message>
    <message>
        <source>Enter the upper limit as a whole number from 0 to 65535 (KHz)</source>
        <translation>上限は 0〜65535 の整数 (kHz) で入力してください</translation>
    </message>
    <message>
        <source>Connected (rate set at the remote end)</source>
        <translation>接続済み (通信速度はリモート側で設定)</translation>
    </message>
    <message>
        <source>The field shows the new limit after Load</source>
        <translation>新しい上限は「読み込み」の後に欄に表示されます</translation>
    </message>
    <message>
        <source>The page shows the decoder&apos;s values after Load; Save before that writes the page&apos;s values back</source>
        <translation>デコーダーの値は「読み込み」の後にページに表示されます。その前に「保存」するとページの値が書き戻されます</translation>
    </message>
    <message>
        <source> (last known)</source>
        <translation> (最後に確認した値)</translation>
    </message>
    <message>
        <source>Add &amp;Network Port...</source>
        <translation>ネットワークポートを追加(&amp;N)...</translation>
    </message>
    <message>
        <source>Lists a decoder on the network (RFC 2217 or raw TCP) after the ports</source>
        <translation>ネットワーク上のデコーダー (RFC 2217 または素の TCP) をポートの後に一覧表示します</translation>
    </message>
</context>
<context>
    <name>TfmConfirm</name>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>TfmError</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfmGetFreq</name>
    <message>
        <source>Upper Band Limit</source>
        <translation>バンド上限</translation>
    </message>
    <message>
        <source>Frequency (KHz)</source>
        <translation>周波数 (kHz)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Enter top limit for </source>
        <translation>上限を入力: </translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Tolvane Decoder Setup v1.2</source>
        <translation>Tolvane Decoder Setup v1.2</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Link status</source>
        <translation>リンクの状態</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>シリアルポート</translation>
    </message>
    <message>
        <source>Choose the decoder&apos;s serial port; Disable closes the port</source>
        <translation>デコーダーのシリアルポートを選びます。「切断」でポートを閉じます</translation>
    </message>
    <message>
        <source>&amp;Close App</source>
        <translation>アプリを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>無線機(&amp;R)</translation>
    </message>
    <message>
        <source>Radio Setup</source>
        <translation>無線機の設定</translation>
    </message>
    <message>
        <source>&amp;Number</source>
        <translation>番号(&amp;N)</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>種類(&amp;T)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>C&amp;I-V</source>
        <translation>C&amp;I-V</translation>
    </message>
    <message>
        <source>CI-V</source>
        <translation>CI-V</translation>
    </message>
    <message>
        <source>Icom CI-V address, two hex digits; enter FF for auto-detect</source>
        <translation>Icom CI-V アドレス (16 進数 2 桁)。自動検出には FF を入力</translation>
    </message>
    <message>
        <source>Enter FF for</source>
        <translation>FF を入力で</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Ba&amp;ud</source>
        <translation>ボーレート(&amp;U)</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Au&amp;x RS-232</source>
        <translation>補助 RS-232(&amp;X)</translation>
    </message>
    <message>
        <source>Aux RS-232</source>
        <translation>補助 RS-232</translation>
    </message>
    <message>
        <source>S&amp;witch #</source>
        <translation>切替器番号(&amp;W)</translation>
    </message>
    <message>
        <source>Switch #</source>
        <translation>切替器番号</translation>
    </message>
    <message>
        <source>Radio &amp;Polling</source>
        <translation>無線機のポーリング(&amp;P)</translation>
    </message>
    <message>
        <source>Radio Ti&amp;meout</source>
        <translation>無線機のタイムアウト(&amp;M)</translation>
    </message>
    <message>
        <source>Tar&amp;get</source>
        <translation>出力先(&amp;G)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>初期値(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Antennas</source>
        <translation>アンテナ(&amp;A)</translation>
    </message>
    <message>
        <source>Default Antennas</source>
        <translation>既定のアンテナ</translation>
    </message>
    <message>
        <source>&amp;160:</source>
        <translation>&amp;160:</translation>
    </message>
    <message>
        <source>Antenna for 160M</source>
        <translation>160M のアンテナ</translation>
    </message>
    <message>
        <source>&amp;80:</source>
        <translation>&amp;80:</translation>
    </message>
    <message>
        <source>Antenna for 80M</source>
        <translation>80M のアンテナ</translation>
    </message>
    <message>
        <source>&amp;75:</source>
        <translation>&amp;75:</translation>
    </message>
    <message>
        <source>Antenna for 75M</source>
        <translation>75M のアンテナ</translation>
    </message>
    <message>
        <source>6&amp;0:</source>
        <translation>6&amp;0:</translation>
    </message>
    <message>
        <source>Antenna for 60M</source>
        <translation>60M のアンテナ</translation>
    </message>
    <message>
        <source>&amp;40:</source>
        <translation>&amp;40:</translation>
    </message>
    <message>
        <source>Antenna for 40M</source>
        <translation>40M のアンテナ</translation>
    </message>
    <message>
        <source>&amp;30:</source>
        <translation>&amp;30:</translation>
    </message>
    <message>
        <source>Antenna for 30M</source>
        <translation>30M のアンテナ</translation>
    </message>
    <message>
        <source>&amp;20:</source>
        <translation>&amp;20:</translation>
    </message>
    <message>
        <source>Antenna for 20M</source>
        <translation>20M のアンテナ</translation>
    </message>
    <message>
        <source>17:</source>
        <translation>17:</translation>
    </message>
    <message>
        <source>Antenna for 17M</source>
        <translation>17M のアンテナ</translation>
    </message>
    <message>
        <source>1&amp;5:</source>
        <translation>1&amp;5:</translation>
    </message>
    <message>
        <source>Antenna for 15M</source>
        <translation>15M のアンテナ</translation>
    </message>
    <message>
        <source>12:</source>
        <translation>12:</translation>
    </message>
    <message>
        <source>Antenna for 12M</source>
        <translation>12M のアンテナ</translation>
    </message>
    <message>
        <source>10:</source>
        <translation>10:</translation>
    </message>
    <message>
        <source>Antenna for 10M</source>
        <translation>10M のアンテナ</translation>
    </message>
    <message>
        <source>&amp;6:</source>
        <translation>&amp;6:</translation>
    </message>
    <message>
        <source>Antenna for 6M</source>
        <translation>6M のアンテナ</translation>
    </message>
    <message>
        <source>&amp;Band Limits</source>
        <translation>バンド上限(&amp;B)</translation>
    </message>
    <message>
        <source>Band Limits</source>
        <translation>バンド上限</translation>
    </message>
    <message>
        <source>Upper frequency limit for each band (KHz)</source>
        <translation>各バンドの上限周波数 (kHz)</translation>
    </message>
    <message>
        <source>Lower limit  is upper limit of the next lower band</source>
        <translation>下限は 1 つ下のバンドの上限です</translation>
    </message>
    <message>
        <source>Upper limit for 160M in KHz</source>
        <translation>160M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Press Enter or click to change</source>
        <translation>変更するには Enter キーを押すかクリックします</translation>
    </message>
    <message>
        <source>Upper limit for 80M in KHz</source>
        <translation>80M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 75M in KHz</source>
        <translation>75M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 60M in KHz</source>
        <translation>60M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 40M in KHz</source>
        <translation>40M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 30M in KHz</source>
        <translation>30M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 20M in KHz</source>
        <translation>20M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 17M in KHz</source>
        <translation>17M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 15M in KHz</source>
        <translation>15M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 12M in KHz</source>
        <translation>12M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 10M in KHz</source>
        <translation>10M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Upper limit for 6M in KHz</source>
        <translation>6M の上限 (kHz)</translation>
    </message>
    <message>
        <source>Set to &amp;Defaults</source>
        <translation>初期値に戻す(&amp;D)</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>MsgMemo</source>
        <translation>MsgMemo</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>the radio setup</source>
        <translation>無線機の設定</translation>
    </message>
    <message>
        <source>antennas</source>
        <translation>アンテナ</translation>
    </message>
    <message>
        <source>1 band limit</source>
        <translation>バンド上限 1 件</translation>
    </message>
    <message>
        <source>%1 band limits</source>
        <translation>バンド上限 %1 件</translation>
    </message>
    <message>
        <source>Serial port in use</source>
        <translation>使用中のシリアルポート</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み込み完了:</translation>
    </message>
    <message>
        <source>Port %1 lost</source>
        <translation>ポート %1 が失われました</translation>
    </message>
    <message>
        <source>Waiting for </source>
        <translation>待機中: </translation>
    </message>
    <message>
        <source>Port %1 back</source>
        <translation>ポート %1 が復帰しました</translation>
    </message>
    <message>
        <source>The decoder must be connected first: choose its port under Connection and wait until the lamp says Connected.</source>
        <translation>先にデコーダーを接続してください: 「接続」でポートを選び、表示が「接続済み」になるまで待ってください。</translation>
    </message>
    <message>
        <source>Reading the decoder</source>
        <translation>デコーダーを読み出し中</translation>
    </message>
    <message>
        <source>Restoring</source>
        <translation>復元中</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Save Setup to File...</source>
        <translation>設定をファイルに保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Reads the whole setup from the decoder and saves it to a file</source>
        <translation>デコーダーから設定全体を読み出し、ファイルに保存します</translation>
    </message>
    <message>
        <source>&amp;Restore Setup from File...</source>
        <translation>設定をファイルから復元(&amp;R)...</translation>
    </message>
    <message>
        <source>Writes a setup file to the decoder after showing what will change</source>
        <translation>変更点を表示したうえで、設定ファイルをデコーダーに書き込みます</translation>
    </message>
    <message>
        <source>&amp;Compare with File...</source>
        <translation>ファイルと比較(&amp;C)...</translation>
    </message>
    <message>
        <source>Shows the settings that differ between the decoder and a file</source>
        <translation>デコーダーとファイルで異なる設定を表示します</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Closes the tool</source>
        <translation>ツールを閉じます</translation>
    </message>
    <message>
        <source>Setup not saved to %1: </source>
        <translation>%1 に設定を保存できませんでした: </translation>
    </message>
    <message>
        <source>Setup not saved: </source>
        <translation>設定を保存できませんでした: </translation>
    </message>
    <message>
        <source>Setup saved to </source>
        <translation>設定を保存しました: </translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>ファイルと比較</translation>
    </message>
    <message>
        <source>Not compared: </source>
        <translation>比較できませんでした: </translation>
    </message>
    <message>
        <source>Not compared with %1: </source>
        <translation>%1 と比較できませんでした: </translation>
    </message>
    <message>
        <source>no differences</source>
        <translation>相違なし</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>相違 1 件</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <translation>
            <numerusform>相違 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Compared with %1: %2</source>
        <translation>%1 と比較しました: %2</translation>
    </message>
    <message>
        <source>Restore Setup from File</source>
        <translation>設定をファイルから復元</translation>
    </message>
    <message>
        <source>Nothing restored: </source>
        <translation>何も復元していません: </translation>
    </message>
    <message>
        <source>Nothing restored from %1: </source>
        <translation>%1 から何も復元していません: </translation>
    </message>
    <message>
        <source>Nothing restored from %1: cancelled</source>
        <translation>%1 から何も復元していません: キャンセルしました</translation>
    </message>
    <message>
        <source>Restore from %1</source>
        <translation>%1 からの復元</translation>
    </message>
    <message>
        <source>Restored from %1: %2</source>
        <translation>%1 から復元しました: %2</translation>
    </message>
    <message>
        <source> at </source>
        <translation>、通信速度 </translation>
    </message>
    <message>
        <source>No decoder answered on %1 as radio %2%3. Check that this is the decoder&apos;s port, that its cable is plugged in and the decoder has power, and that the Radio page&apos;s Number is the decoder&apos;s radio number.</source>
        <translation>%1 で無線機 %2%3 として応答したデコーダーはありません。これがデコーダーのポートであること、ケーブルが接続されデコーダーの電源が入っていること、「無線機」ページの番号がデコーダーの無線機番号であることを確認してください。</translation>
    </message>
    <message>
        <source>Demo decoder (%1)</source>
        <translation>デモ用デコーダー (%1)</translation>
    </message>
    <message>
        <source>Choose the demo decoder in the Connection list to connect</source>
        <translation>接続するには「接続」一覧でデモ用デコーダーを選んでください</translation>
    </message>
    <message>
        <source>Demo (%1)</source>
        <translation>デモ (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>キーボードショートカット(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Getting started</source>
        <translation>はじめに(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>The keys of the main window:</source>
        <translation>メインウィンドウのキー:</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>Four steps to the decoder&apos;s setup:</source>
        <translation>デコーダーを設定する 4 つの手順:</translation>
    </message>
    <message>
        <source>About Tolvane Decoder Setup</source>
        <translation>Tolvane Decoder Setup について</translation>
    </message>
    <message>
        <source>What this tool is:</source>
        <translation>このツールについて:</translation>
    </message>
    <message>
        <source>%1 (not read yet)</source>
        <translation>%1 (未読み込み)</translation>
    </message>
    <message>
        <source>The decoder already holds every setting of %1; nothing written</source>
        <translation>デコーダーはすでに %1 のすべての設定を持っています。何も書き込みませんでした</translation>
    </message>
</context>
<context>
    <name>TfmNetPort</name>
    <message>
        <source>Add Network Port</source>
        <translation>ネットワークポートの追加</translation>
    </message>
    <message>
        <source>&amp;Network port:</source>
        <translation>ネットワークポート(&amp;N):</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT</source>
        <translation>rfc2217://HOST:PORT</translation>
    </message>
    <message>
        <source>Enter %1.</source>
        <comment>%1 lists the forms of a network port&apos;s name</comment>
        <translation>%1 を入力してください。</translation>
    </message>
</context>
<context>
    <name>TfmNotifier</name>
    <message>
        <source>Notification</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TfmSetupChanges</name>
    <message>
        <source>Compare with File</source>
        <translation>ファイルと比較</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>変更点</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定項目</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>デコーダー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Restore Setup</source>
        <translation>設定の復元</translation>
    </message>
    <message numerus="yes">
        <source>Write %1 from %2 to the decoder?
%n of the decoder&apos;s settings will change:</source>
        <translation>
            <numerusform>%2 の %1 をデコーダーに書き込みますか?
デコーダーの設定 %n 件が変わります:</numerusform>
        </translation>
    </message>
    <message>
        <source>The decoder holds every setting of %1.</source>
        <translation>デコーダーは %1 のすべての設定を保持しています。</translation>
    </message>
    <message>
        <source>1 setting of %1 differs from the decoder&apos;s:</source>
        <translation>%1 の設定 1 件がデコーダーと異なります:</translation>
    </message>
    <message numerus="yes">
        <source>%n settings of %1 differ from the decoder&apos;s:</source>
        <translation>
            <numerusform>%1 の設定 %n 件がデコーダーと異なります:</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Demo decoder not started: </source>
        <translation>デモ用デコーダーを起動できませんでした: </translation>
    </message>
    <message>
        <source>an option was not understood; &quot;tolvane-setup --help&quot; lists them</source>
        <translation>オプションを理解できませんでした。&quot;tolvane-setup --help&quot; で一覧を表示できます</translation>
    </message>
</context>
</TS>
