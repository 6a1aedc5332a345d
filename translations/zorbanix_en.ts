<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BestRoundsDialog</name>
    <message>
        <source>初级</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中级</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>限时赛最佳成绩</source>
        <translation>Best timed rounds</translation>
    </message>
    <message>
        <source>历史记录无法读取。</source>
        <translation>The history cannot be read.</translation>
    </message>
    <message>
        <source>还没有玩过限时赛。</source>
        <translation>No timed round has been played yet.</translation>
    </message>
    <message>
        <source>每位用户在每个难度和时长下的最佳一轮：答对多者在前，答对一样多时人们的速度快者在前。</source>
        <translation>Each player's best round at each level and length: the most questions solved first, then the faster people's pace.</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>人们的速度</source>
        <translation>People's pace</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message numerus="yes">
        <source>%d 分钟</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 倍</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>CDlgReport</name>
    <message numerus="yes">
        <source><byte value="xd"/>
      ----------本轮练习答对 %1 个，不计入进度----------</source>
        <translation>
            <numerusform><byte value="xd"/>
      This practice round: %1 right answer, not counted in your progress</numerusform>
            <numerusform><byte value="xd"/>
      This practice round: %1 right answers, not counted in your progress</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>
      已保存的进度：本阶段已完成 %1 题，还剩 %2 题</source>
        <translation>
            <numerusform><byte value="xd"/>
      Saved progress at this level: %1 solved, %2 question to go</numerusform>
            <numerusform><byte value="xd"/>
      Saved progress at this level: %1 solved, %2 questions to go</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDlgRestore</name>
    <message>
        <source>确定</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>用户选择</source>
        <translation>&amp;Players to reset</translation>
    </message>
</context>
<context>
    <name>CDlgSort</name>
    <message>
        <source>用户</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>初级</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中级</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>总体进度</source>
        <translation>Overall</translation>
    </message>
</context>
<context>
    <name>CDlgUserSelect</name>
    <message>
        <source>头像：%1</source>
        <translation>Portrait: %1</translation>
    </message>
</context>
<context>
    <name>ChallengeTexts</name>
    <message>
        <source>难度：初 级</source>
        <translation>Level: Easy</translation>
    </message>
    <message>
        <source>  初 级 共 598 题                 三 个 阶 段 共 1362 题</source>
        <translation>  Easy: 598 questions        All three levels: 1362 questions</translation>
    </message>
    <message>
        <source>本阶段已经完成，是否重新开始?</source>
        <translation>You have solved every question of this level. Play it again from the start?</translation>
    </message>
    <message>
        <source>难度：中 级</source>
        <translation>Level: Medium</translation>
    </message>
    <message>
        <source>  中 级 共 479 题                三 个 阶 段 共 1362 题</source>
        <translation>  Medium: 479 questions        All three levels: 1362 questions</translation>
    </message>
    <message>
        <source>本阶段已经完成，是否重新开始？</source>
        <translation>You have solved every question of this level. Play it again from the start?</translation>
    </message>
    <message>
        <source>难度：高 级</source>
        <translation>Level: Hard</translation>
    </message>
    <message>
        <source>  高 级 共 285 题              三 个 阶 段 共 1362 题</source>
        <translation>  Hard: 285 questions        All three levels: 1362 questions</translation>
    </message>
    <message numerus="yes">
        <source>本次完成：%d </source>
        <translation>
            <numerusform>Solved: %n</numerusform>
            <numerusform>Solved: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>本次完成： %d </source>
        <translation>
            <numerusform>Solved: %n</numerusform>
            <numerusform>Solved: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>阶段进度：0.00 %</source>
        <translation>Progress: 0.00%</translation>
    </message>
    <message>
        <source>阶段进度：0.00%</source>
        <translation>Progress: 0.00%</translation>
    </message>
    <message>
        <source>阶段进度：%.2f %%</source>
        <translation>Progress: %1</translation>
    </message>
</context>
<context>
    <name>DailyCalendar</name>
    <message>
        <source>已解出</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>用提示解出</source>
        <translation>solved with hints</translation>
    </message>
    <message>
        <source>玩过，未解出</source>
        <translation>played, not solved</translation>
    </message>
    <message>
        <source>错过</source>
        <translation>missed</translation>
    </message>
    <message>
        <source>没有记录</source>
        <translation>no hand played</translation>
    </message>
    <message>
        <source>上个月</source>
        <translation>&amp;Previous month</translation>
    </message>
    <message>
        <source>下个月</source>
        <translation>&amp;Next month</translation>
    </message>
    <message>
        <source>练习选中的这一天</source>
        <translation>Pr&amp;actise the chosen day</translation>
    </message>
    <message>
        <source>复制今天的成绩</source>
        <translation>Copy today&apos;s &amp;result</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Current: %1</translation>
    </message>
    <message>
        <source>最长：%1</source>
        <translation>Longest: %1</translation>
    </message>
    <message>
        <source>%1年%2月</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>（今天）</source>
        <translation> (today)</translation>
    </message>
</context>
<context>
    <name>DailyTexts</name>
    <message numerus="yes">
        <source>连续 %d 天</source>
        <translation>
            <numerusform>%n-day streak</numerusform>
            <numerusform>%n-day streak</numerusform>
        </translation>
    </message>
    <message>
        <source>未用提示</source>
        <translation>no hints</translation>
    </message>
    <message>
        <source>用到第 %1 级提示</source>
        <translation>hints up to rung %1</translation>
    </message>
    <message>
        <source>未解出，%1</source>
        <translation>not solved, %1</translation>
    </message>
    <message>
        <source>已解出，用时 %1 秒（玩家中位数 %2 秒），%3</source>
        <translation>solved in %1 s (players&apos; median %2 s), %3</translation>
    </message>
    <message>
        <source>未玩</source>
        <translation>not played</translation>
    </message>
    <message>
        <source>Zorbanix 每日一题 %1：%2；%3</source>
        <translation>Zorbanix hand of the day %1: %2; %3</translation>
    </message>
</context>
<context>
    <name>DialogCommands</name>
    <message>
        <source>注册表读写错误！</source>
        <translation>The saved progress could not be read or written!</translation>
    </message>
    <message>
        <source>注册表读写错误！ </source>
        <translation>The saved progress could not be read or written!</translation>
    </message>
    <message>
        <source>无法打开统计窗口：找不到统计模块。</source>
        <translation>The statistics window cannot open: its module is missing.</translation>
    </message>
</context>
<context>
    <name>DialogControlNames</name>
    <message>
        <source>数一</source>
        <translation>Number 1</translation>
    </message>
    <message>
        <source>数二</source>
        <translation>Number 2</translation>
    </message>
    <message>
        <source>数三</source>
        <translation>Number 3</translation>
    </message>
    <message>
        <source>数四</source>
        <translation>Number 4</translation>
    </message>
    <message>
        <source>解法</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>斜线 /</source>
        <translation>Slash /</translation>
    </message>
    <message>
        <source>除号 ÷</source>
        <translation>Division sign ÷</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>成绩排行榜</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>数据汇总</source>
        <translation>Challenge summary</translation>
    </message>
    <message>
        <source>24点计算规则及攻略</source>
        <translation>How to play 24</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>关于Zorbanix</source>
        <translation>About Zorbanix</translation>
    </message>
    <message>
        <source>Zorbanix，1.0 版</source>
        <translation>Zorbanix 1.0</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>查询24点算法</source>
        <translation>Find the ways to 24</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>数一</source>
        <translation>Number &amp;1</translation>
    </message>
    <message>
        <source>数二</source>
        <translation>Number &amp;2</translation>
    </message>
    <message>
        <source>数三</source>
        <translation>Number &amp;3</translation>
    </message>
    <message>
        <source>数四</source>
        <translation>Number &amp;4</translation>
    </message>
    <message>
        <source>只列本质不同的解法</source>
        <translation>Only &amp;distinct solutions</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>难度选择</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source> 初  级</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source> 中  级</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source> 高  级</source>
        <translation>&amp;Hard</translation>
    </message>
    <message>
        <source>除  号</source>
        <translation>&amp;Division sign</translation>
    </message>
    <message>
        <source>图  案</source>
        <translation>Card &amp;faces</translation>
    </message>
    <message>
        <source> 扑   克</source>
        <translation>&amp;Suits</translation>
    </message>
    <message>
        <source> 数   字</source>
        <translation>&amp;Numbers</translation>
    </message>
    <message>
        <source>背景音乐</source>
        <translation>M&amp;usic</translation>
    </message>
    <message>
        <source>显示思考用时</source>
        <translation>Show thinking &amp;time</translation>
    </message>
    <message>
        <source>用户选择</source>
        <translation>Choose a player</translation>
    </message>
    <message>
        <source>成绩排行榜</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>关 闭</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>数据汇总</source>
        <translation>Challenge summary</translation>
    </message>
    <message>
        <source>24点计算规则及攻略 </source>
        <translation>How to play 24</translation>
    </message>
    <message>
        <source>24点计算规则及攻略</source>
        <translation>How to play 24</translation>
    </message>
    <message>
        <source>关  闭</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>恢复至初始状态</source>
        <translation>Reset progress</translation>
    </message>
</context>
<context>
    <name>DlgObv</name>
    <message numerus="yes">
        <source>查询次数：%d </source>
        <translation>
            <numerusform> Searches: %n</numerusform>
            <numerusform> Searches: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>本质不同的解法：%1 种</source>
        <translation>
            <numerusform>%1 distinct solution</numerusform>
            <numerusform>%1 distinct solutions</numerusform>
        </translation>
    </message>
    <message>
        <source>无法计算出24点!</source>
        <translation>These numbers cannot make 24.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>DlgSet</name>
    <message>
        <source>跟随系统语言</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>语言在下次启动时更换</source>
        <translation>The language changes the next time the game starts</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>历史记录未能保存，不影响游戏进度</source>
        <translation>The history could not be saved; your progress is safe</translation>
    </message>
    <message>
        <source>历史记录文件被占用，记录稍后保存，不影响游戏进度</source>
        <translation>The history file is busy: questions are saved later, and your progress is safe</translation>
    </message>
</context>
<context>
    <name>InterfaceLocale</name>
    <message>
        <source>zh_CN</source>
        <extracomment>The locale of this translation&apos;s language and spelling, such as en_GB.</extracomment>
        <translation>en_GB</translation>
    </message>
</context>
<context>
    <name>KeyboardPlay</name>
    <message>
        <source>快捷键：1</source>
        <translation>Shortcut: 1</translation>
    </message>
    <message>
        <source>快捷键：2</source>
        <translation>Shortcut: 2</translation>
    </message>
    <message>
        <source>快捷键：3</source>
        <translation>Shortcut: 3</translation>
    </message>
    <message>
        <source>快捷键：4</source>
        <translation>Shortcut: 4</translation>
    </message>
    <message>
        <source>快捷键：5</source>
        <translation>Shortcut: 5</translation>
    </message>
    <message>
        <source>快捷键：6</source>
        <translation>Shortcut: 6</translation>
    </message>
    <message>
        <source>快捷键：+</source>
        <translation>Shortcut: +</translation>
    </message>
    <message>
        <source>快捷键：-</source>
        <translation>Shortcut: -</translation>
    </message>
    <message>
        <source>快捷键：* 或 x</source>
        <translation>Shortcut: * or x</translation>
    </message>
    <message>
        <source>快捷键：/</source>
        <translation>Shortcut: /</translation>
    </message>
    <message>
        <source>快捷键：Enter 或空格</source>
        <translation>Shortcut: Enter or Space</translation>
    </message>
    <message>
        <source>快捷键：F4</source>
        <translation>Shortcut: F4</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>开始(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>数据(&amp;D)</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>开始挑战(&amp;N)	Ctrl+F2</source>
        <translation>&amp;New challenge	Ctrl+F2</translation>
    </message>
    <message>
        <source>用户选择(&amp;S)	Ctrl+F3</source>
        <translation>Choose &amp;player…	Ctrl+F3</translation>
    </message>
    <message>
        <source>设置(&amp;O)	Ctrl+F5</source>
        <translation>&amp;Settings…	Ctrl+F5</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>排行榜(&amp;P)</source>
        <translation>&amp;Leaderboard</translation>
    </message>
    <message>
        <source>查询(&amp;F)</source>
        <translation>&amp;Find the ways to 24…</translation>
    </message>
    <message>
        <source>汇总(&amp;R)</source>
        <translation>Challenge &amp;summary</translation>
    </message>
    <message>
        <source>恢复至初始状态</source>
        <translation>&amp;Reset progress…</translation>
    </message>
    <message>
        <source>撤销(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>提示(&amp;T)	H</source>
        <translation>&amp;Hint	H</translation>
    </message>
    <message>
        <source>统计(&amp;S)	F9</source>
        <translation>S&amp;tatistics	F9</translation>
    </message>
    <message>
        <source>练习(&amp;L)</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>Zorbanix攻略(V)	Ctrl+T</source>
        <translation>&amp;How to play	Ctrl+T</translation>
    </message>
    <message>
        <source>关于Zorbanix</source>
        <translation>&amp;About Zorbanix</translation>
    </message>
    <message>
        <source>每日一题(&amp;D)	Ctrl+D</source>
        <translation>Hand of the &amp;day	Ctrl+D</translation>
    </message>
    <message>
        <source>限时赛(&amp;M)	Ctrl+F8</source>
        <translation>&amp;Timed round…	Ctrl+F8</translation>
    </message>
    <message>
        <source>限时赛最佳成绩(&amp;B)</source>
        <translation>&amp;Best timed rounds</translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <source> 步骤一</source>
        <translation> Step 1</translation>
    </message>
    <message>
        <source> 步骤二</source>
        <translation> Step 2</translation>
    </message>
    <message>
        <source> 步骤三</source>
        <translation> Step 3</translation>
    </message>
    <message>
        <source>下一题</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>重  置</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>结  束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>难   度：</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>进   度：</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>今日完成：</source>
        <translation>Solved:</translation>
    </message>
    <message>
        <source> 算 式</source>
        <translation> Answer</translation>
    </message>
</context>
<context>
    <name>PlayTexts</name>
    <message>
        <source>除数不能为 0 ，数据将被重置!</source>
        <translation>You cannot divide by 0: the question starts over.</translation>
    </message>
    <message>
        <source>恭喜您，本阶段已经全部完成！</source>
        <translation>Congratulations: you have solved every question of this level!</translation>
    </message>
    <message>
        <source>    您已经成功到达了终点！
并拥有了坚持不懈，勇于探索的宝贵品质！
为您点赞！！！</source>
        <translation>    You have reached the end of the game!
It took perseverance and a curious mind,
and you have both. Well done!</translation>
    </message>
    <message>
        <source>本轮练习已经全部完成！</source>
        <translation>You have played every question of this practice round!</translation>
    </message>
    <message>
        <source>还没有可以练习的题目。
先在这一难度下玩几道题：练习会挑出您答错、跳过或比别人用时更长的题。</source>
        <translation>There is nothing to practise yet.
Play a few questions at this level first: practice picks the ones you got wrong, skipped, or took longer over than most people.</translation>
    </message>
    <message numerus="yes">
        <source>  练 习 ：本轮共 %d 题</source>
        <translation>
            <numerusform>  Practice round of %n question</numerusform>
            <numerusform>  Practice round of %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>练习：共 %d 题</source>
        <translation>
            <numerusform>Practice: %n question</numerusform>
            <numerusform>Practice: %n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>答对了：%1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>答错了：%1</source>
        <translation>Wrong: %1</translation>
    </message>
    <message>
        <source>挑战结束</source>
        <translation>Challenge over</translation>
    </message>
    <message>
        <source>练习结束</source>
        <translation>Practice over</translation>
    </message>
    <message>
        <source>  每 日 一 题 ：%1</source>
        <translation>  Hand of the day: %1</translation>
    </message>
    <message>
        <source>  每 日 一 题 练 习 ：%1</source>
        <translation>  Practice: hand of the day of %1</translation>
    </message>
    <message>
        <source>每日一题</source>
        <translation>Hand of the day</translation>
    </message>
    <message>
        <source>练习：往日的每日一题</source>
        <translation>Practice: an earlier hand of the day</translation>
    </message>
    <message>
        <source>今天的每日一题解出来了！%1</source>
        <translation>Today&apos;s hand solved! %1</translation>
    </message>
    <message>
        <source>今天已经玩过每日一题，成绩以第一次为准：%1；%2</source>
        <translation>You already played today&apos;s hand; your first result counts: %1; %2</translation>
    </message>
    <message>
        <source>今天的每日一题没有解出来。明天再来！</source>
        <translation>Today&apos;s hand was not solved. Come back tomorrow!</translation>
    </message>
    <message>
        <source>今天的每日一题完成了：%1。明天再来！</source>
        <translation>Today&apos;s hand is done: %1. Come back tomorrow!</translation>
    </message>
    <message>
        <source>这一天的每日一题练习完了，连续天数不变。</source>
        <translation>Practice of that day&apos;s hand is over; your streak stays as it was.</translation>
    </message>
    <message>
        <source>题库里找不到这一天的每日一题。</source>
        <translation>The question bank has no hand for that day.</translation>
    </message>
    <message>
        <source>每日一题结束</source>
        <translation>Hand of the day over</translation>
    </message>
    <message numerus="yes">
        <source>  限 时 赛 ：%d 分钟</source>
        <translation>
            <numerusform>  Timed round: %n minute</numerusform>
            <numerusform>  Timed round: %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>答对 %d 题</source>
        <translation>
            <numerusform>Solved: %n question</numerusform>
            <numerusform>Solved: %n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %d 题</source>
        <translation>
            <numerusform>Skipped: %n question</numerusform>
            <numerusform>Skipped: %n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>剩余 %1</source>
        <translation>Left %1</translation>
    </message>
    <message>
        <source>暂停 %1</source>
        <translation>Paused %1</translation>
    </message>
    <message>
        <source>还剩 1 分钟</source>
        <translation>One minute left</translation>
    </message>
    <message numerus="yes">
        <source>还剩 %d 秒</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
    <message>
        <source>时间到！</source>
        <translation>Time's up!</translation>
    </message>
    <message>
        <source>这一难度的题目已经全部出完！</source>
        <translation>Every question of this level has been dealt!</translation>
    </message>
    <message>
        <source>限时赛结束</source>
        <translation>Timed round over</translation>
    </message>
    <message>
        <source>限时赛结束（%1，%2）</source>
        <translation>Timed round over (%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>%d 分钟</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>人们的速度：%1 倍</source>
        <translation>People's pace: %1×</translation>
    </message>
    <message>
        <source>个人最佳：%1，人们的速度 %2 倍</source>
        <translation>Personal best: %1, people's pace %2×</translation>
    </message>
    <message>
        <source>本轮创下了新的个人最佳！</source>
        <translation>This round is a new personal best!</translation>
    </message>
    <message>
        <source>本轮没有超过个人最佳。</source>
        <translation>This round did not beat the personal best.</translation>
    </message>
    <message>
        <source>本轮成绩未能写入历史记录，个人最佳没有改变。</source>
        <translation>This round could not be written to the history; the personal best is unchanged.</translation>
    </message>
    <message>
        <source>初级</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中级</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>挑战开始：%1，%2</source>
        <translation>New challenge: %1, %2</translation>
    </message>
    <message>
        <source>练习开始：%1，%2</source>
        <translation>Practice round: %1, %2</translation>
    </message>
    <message>
        <source>新题：%1，%2，%3，%4</source>
        <translation>Cards: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>步骤一：%1 = %2</source>
        <translation>Step 1: %1 = %2</translation>
    </message>
    <message>
        <source>步骤二：%1 = %2</source>
        <translation>Step 2: %1 = %2</translation>
    </message>
    <message>
        <source>步骤三：%1 = %2</source>
        <translation>Step 3: %1 = %2</translation>
    </message>
    <message>
        <source>已撤销上一个选择</source>
        <translation>Last choice taken back</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>ProfileTable</name>
    <message>
        <source>沧海纪元</source>
        <translation>Age of Seas</translation>
    </message>
    <message>
        <source>潮起潮落，算无遗策。</source>
        <translation>Tides come and go; no sum escapes them.</translation>
    </message>
    <message>
        <source>铁炉年代</source>
        <translation>Age of Forges</translation>
    </message>
    <message>
        <source>千锤百炼，方成利器。</source>
        <translation>A blade is made by a thousand blows.</translation>
    </message>
    <message>
        <source>余烬之世</source>
        <translation>Age of Embers</translation>
    </message>
    <message>
        <source>星星之火，可以燎原。</source>
        <translation>A single spark can light the plain.</translation>
    </message>
    <message>
        <source>荒原时代</source>
        <translation>Age of Moors</translation>
    </message>
    <message>
        <source>脚踏实地，步步为营。</source>
        <translation>Feet on the ground, step by step.</translation>
    </message>
    <message>
        <source>星辰纪元</source>
        <translation>Age of Stars</translation>
    </message>
    <message>
        <source>仰望星空，心如明镜。</source>
        <translation>Eyes on the stars, a mind like a mirror.</translation>
    </message>
    <message>
        <source>湖泽年间</source>
        <translation>Age of Lakes</translation>
    </message>
    <message>
        <source>静水流深，智者不惑。</source>
        <translation>Still waters run deep.</translation>
    </message>
    <message>
        <source>群山时代</source>
        <translation>Age of Peaks</translation>
    </message>
    <message>
        <source>会当凌绝顶，一览众山小。</source>
        <translation>From the top, every mountain looks small.</translation>
    </message>
    <message>
        <source>冰川纪元</source>
        <translation>Age of Ice</translation>
    </message>
    <message>
        <source>临危不乱，以简驭繁。</source>
        <translation>Calm in danger, simple against the complex.</translation>
    </message>
    <message>
        <source>晨曦之世</source>
        <translation>Age of Dawn</translation>
    </message>
    <message>
        <source>初生之犊，勇往直前。</source>
        <translation>Young and fearless, straight ahead.</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>&lt;%1&gt;</source>
        <translation>Challenge of %1</translation>
    </message>
</context>
<context>
    <name>PuzzleBank</name>
    <message>
        <source>无法打开数据库!</source>
        <translation>The question bank cannot be opened!</translation>
    </message>
    <message>
        <source>数据库错误！</source>
        <translation>The question bank is damaged!</translation>
    </message>
</context>
<context>
    <name>QuestionChoices</name>
    <message numerus="yes">
        <source>本题共 %1 种本质不同的解法，这是第 %2 种</source>
        <translation>
            <numerusform>Distinct solution %2 of %1</numerusform>
            <numerusform>Distinct solution %2 of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>最常见的算法是3×8，4×6，2×12。</source>
        <translation>The commonest ways are 3×8, 4×6 and 2×12.</translation>
    </message>
    <message>
        <source>先试这三种乘法。通常其中一个因数已经在四个数之中，只要用其余三个数凑出另一个因数就行了。</source>
        <translation>Try these three products first. Often one factor is already among the four numbers, and the other three only have to make the other factor.</translation>
    </message>
    <message>
        <source>先乘后加。</source>
        <translation>Multiply, then add.</translation>
    </message>
    <message>
        <source>先把两个数相乘，再加上其余的数。常见的形式有2×7+10、3×5+9、2×9+6、3×7+3。</source>
        <translation>Multiply two numbers, then add the others. Common forms are 2×7+10, 3×5+9, 2×9+6 and 3×7+3.</translation>
    </message>
    <message>
        <source>先乘后减。</source>
        <translation>Multiply, then subtract.</translation>
    </message>
    <message>
        <source>先把两个数相乘，再减去其余的数。常见的形式有3×9-3、4×7-4、5×6-6。较难的是减数要由两个数相加得到，例如2、5、7、9：5×7-(2+9)=24。</source>
        <translation>Multiply two numbers, then subtract the others. Common forms are 3×9-3, 4×7-4 and 5×6-6. Harder is when the number to subtract is the sum of two numbers, for example 2, 5, 7, 9: 5×7-(2+9)=24.</translation>
    </message>
    <message>
        <source>消去法。</source>
        <translation>Cancel a number out.</translation>
    </message>
    <message>
        <source>若三个数已能算出24，就设法把第四个数消去。例如3、5、9、10：3×5+9=24，而10-5=5，所以3×(10-5)+9=24。也可以利用乘法分配律，例如2、5、8、8：由(5-2)×8=24可得5×8-2×8=24。</source>
        <translation>When three numbers already make 24, find a way to cancel the fourth. For example 3, 5, 9, 10: 3×5+9=24, and 10-5=5, so 3×(10-5)+9=24. The distributive law helps too, for example 2, 5, 8, 8: from (5-2)×8=24 follows 5×8-2×8=24.</translation>
    </message>
    <message>
        <source>会意法。</source>
        <translation>Count in units.</translation>
    </message>
    <message>
        <source>把数看成若干个相同的单位来凑。例如4、4、4、4：4×4是四个4，再加上两个4就是六个4，即4×4+4+4=24；又如2、7、8、9：9+7是两个8，乘以2是四个8，再减去一个8就是三个8，即(9+7)×2-8=24。</source>
        <translation>See the numbers as so many equal units. For example 4, 4, 4, 4: 4×4 is four 4s, and two more 4s make six 4s, so 4×4+4+4=24; or 2, 7, 8, 9: 9+7 is two 8s, times 2 is four 8s, and one 8 less is three 8s, so (9+7)×2-8=24.</translation>
    </message>
    <message>
        <source>上天法。</source>
        <translation>Go up high.</translation>
    </message>
    <message>
        <source>先乘出一个较大的数，再除以一个数得到24。例如10、10、4、4：(10×10-4)÷4=24。</source>
        <translation>Make a large number first, then divide it down to 24. For example 10, 10, 4, 4: (10×10-4)÷4=24.</translation>
    </message>
    <message>
        <source>入地法。</source>
        <translation>Go down low.</translation>
    </message>
    <message>
        <source>先算出一个分数或小数，再乘以一个数得到24。例如3、3、7、7：(3÷7+3)×7=24。</source>
        <translation>Make a fraction first, then multiply it up to 24. For example 3, 3, 7, 7: (3÷7+3)×7=24.</translation>
    </message>
    <message>
        <source>化除为乘法。</source>
        <translation>Turn division into multiplication.</translation>
    </message>
    <message>
        <source>除以一个分数就等于乘以它的倒数。例如3、3、8、8：3-8÷3=1/3，而8÷(1/3)=8×3=24，所以8÷(3-8÷3)=24。</source>
        <translation>Dividing by a fraction is multiplying by its inverse. For example 3, 3, 8, 8: 3-8÷3=1/3, and 8÷(1/3)=8×3=24, so 8÷(3-8÷3)=24.</translation>
    </message>
    <message>
        <source>    开动脑筋，从多个角度去思考，让我们一起开始24点挑战吧！</source>
        <translation>    Think hard, look at the numbers from every side, and take up the 24 challenge!</translation>
    </message>
    <message>
        <source>一、计算规则</source>
        <translation>1. Rules</translation>
    </message>
    <message>
        <source>    任意给出1至13之间的四个数，用加、减、乘、除四种运算（可以加括号）把这四个数组合起来，使结果等于24。每个数必须用到，并且只能用一次，谁先算出结果谁就获胜。例如给出3、8、8、9，可以这样算：3×8÷(9—8)=24。答案往往不止一种，有的组合甚至有一百多种算法。经计算机测试，能算出24点的不同组合共有1362种。</source>
        <translation>    Four numbers from 1 to 13 are dealt. Combine them with addition, subtraction, multiplication and division (brackets allowed) so that the result is 24. Every number must be used, each exactly once; whoever makes 24 first wins. For example, with 3, 8, 8 and 9: 3×8÷(9-8)=24. There is often more than one answer, and some hands have over a hundred. A computer search finds 1362 different hands that make 24.</translation>
    </message>
    <message>
        <source>二、挑战攻略</source>
        <translation>2. Strategies</translation>
    </message>
    <message>
        <source>）</source>
        <translation>) </translation>
    </message>
</context>
<context>
    <name>StatisticsCharts</name>
    <message>
        <source>≥ %1</source>
        <translation>≥ %1</translation>
    </message>
    <message>
        <source>%1 时</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 分</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%d %d %d %d：我 %.1f 秒，玩家中位数 %.1f 秒</source>
        <translation>%1 %2 %3 %4: you %5 s, players&apos; median %6 s</translation>
    </message>
    <message>
        <source>答对的题</source>
        <translation>Questions solved</translation>
    </message>
    <message>
        <source>题数</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>答题</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>用时中位数（秒）</source>
        <translation>Median time (s)</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>每道题</source>
        <translation>Each question</translation>
    </message>
    <message>
        <source>和玩家一样快</source>
        <translation>As fast as the players</translation>
    </message>
    <message>
        <source>玩家中位数（秒）</source>
        <translation>Players&apos; median (s)</translation>
    </message>
    <message>
        <source>我的用时（秒）</source>
        <translation>My time (s)</translation>
    </message>
    <message>
        <source>每天题数</source>
        <translation>Questions a day</translation>
    </message>
    <message>
        <source>用时（时）</source>
        <translation>Time (h)</translation>
    </message>
    <message>
        <source>用时（分）</source>
        <translation>Time (min)</translation>
    </message>
    <message>
        <source>用时（秒）</source>
        <translation>Time (s)</translation>
    </message>
    <message numerus="yes">
        <source>%1：%n 题</source>
        <translation>
            <numerusform>%1: %n question</numerusform>
            <numerusform>%1: %n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>%1：答题 %2，答对 %3</source>
        <translation>%1: played %2, solved %3</translation>
    </message>
    <message>
        <source>，用时中位数 %1 秒</source>
        <translation>, median time %1 s</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>初级</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中级</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>答题</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>答对</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>正确率</source>
        <translation>Success rate</translation>
    </message>
    <message>
        <source>用时中位数</source>
        <translation>Median time</translation>
    </message>
    <message>
        <source>最快</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>用过提示</source>
        <translation>With hints</translation>
    </message>
    <message>
        <source>用时分布</source>
        <translation>Solve times</translation>
    </message>
    <message>
        <source>每日进步</source>
        <translation>Day by day</translation>
    </message>
    <message>
        <source>和玩家比</source>
        <translation>Against the players</translation>
    </message>
    <message>
        <source>%.1f 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>这一级还没有记录。
开始一次挑战吧！每道题的用时都会记在这里，
看看你和其他玩家相比有多快。</source>
        <translation>Nothing played at this level yet.
Start a challenge! The time of every question is kept here,
to see how fast you are against other players.</translation>
    </message>
    <message>
        <source>历史记录暂时无法读取。</source>
        <translation>The history cannot be read just now.</translation>
    </message>
    <message>
        <source>答对一题后，这里就会画出你的用时。</source>
        <translation>Solve a question and your times are drawn here.</translation>
    </message>
    <message>
        <source>清除 %1 的全部历史记录吗？
游戏进度不受影响。</source>
        <translation>Clear the whole history of %1?
Progress in the game stays as it is.</translation>
    </message>
    <message>
        <source>历史记录未能清除。</source>
        <translation>The history could not be cleared.</translation>
    </message>
    <message>
        <source>历史统计 - %1</source>
        <translation>Statistics - %1</translation>
    </message>
    <message>
        <source>难度：</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>清除此玩家的记录</source>
        <translation>Clear this player&apos;s &amp;history…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>&amp;Close</translation>
    </message>
    <message numerus="yes">
        <source>%1 题</source>
        <translation>
            <numerusform>%1 question</numerusform>
            <numerusform>%1 questions</numerusform>
        </translation>
    </message>
    <message>
        <source>正在读取记录……</source>
        <translation>Reading the history…</translation>
    </message>
    <message>
        <source>难度统计</source>
        <translation>&amp;Figures by level</translation>
    </message>
    <message>
        <source>每日一题</source>
        <translation>Hand of the &amp;day</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Zorbanix已经在运行中！</source>
        <translation>Zorbanix is already running!</translation>
    </message>
    <message>
        <source>读写注册表错误! </source>
        <translation>The saved progress could not be read or written! </translation>
    </message>
    <message>
        <source> 二十四点 · 算无遗策</source>
        <translation> Twenty-four, exactly</translation>
    </message>
    <message>
        <source>                          欢 迎 来 到 Zorbanix ！</source>
        <translation>                          Welcome to Zorbanix!</translation>
    </message>
    <message numerus="yes">
        <source> 查询次数：%d</source>
        <translation>
            <numerusform> Searches: %n</numerusform>
            <numerusform> Searches: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SummaryCountLine</name>
    <message numerus="yes">
        <source><byte value="xd"/>
     ----------共 有 %d 个（不含重复）----------</source>
        <translation>
            <numerusform><byte value="xd"/>
      %n question solved in this challenge</numerusform>
            <numerusform><byte value="xd"/>
      %n questions solved in this challenge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>
      ----------共 有 %d 个（不含重复）-----------</source>
        <translation>
            <numerusform><byte value="xd"/>
      %n question solved in this challenge</numerusform>
            <numerusform><byte value="xd"/>
      %n questions solved in this challenge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source><byte value="xd"/>
      ----------共 有 %d 个（不含重复）----------</source>
        <translation>
            <numerusform><byte value="xd"/>
      %n question solved in this challenge</numerusform>
            <numerusform><byte value="xd"/>
      %n questions solved in this challenge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableAccessibleNames</name>
    <message>
        <source>梅花</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>黑桃</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>方块</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>红桃</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>%1，%2 A</source>
        <translation>%1, ace of %2</translation>
    </message>
    <message>
        <source>%1，%2 J</source>
        <translation>%1, jack of %2</translation>
    </message>
    <message>
        <source>%1，%2 Q</source>
        <translation>%1, queen of %2</translation>
    </message>
    <message>
        <source>%1，%2 K</source>
        <translation>%1, king of %2</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>加</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>减</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>乘</source>
        <translation>times</translation>
    </message>
    <message>
        <source>除</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>第一步结果</source>
        <translation>Result of step 1</translation>
    </message>
    <message>
        <source>第二步结果</source>
        <translation>Result of step 2</translation>
    </message>
    <message>
        <source>第三步结果</source>
        <translation>Result of step 3</translation>
    </message>
    <message>
        <source>头像：%1</source>
        <translation>Portrait: %1</translation>
    </message>
    <message>
        <source>笑脸：答对了</source>
        <translation>Happy face: right</translation>
    </message>
    <message>
        <source>哭脸：答错了</source>
        <translation>Sad face: wrong</translation>
    </message>
    <message>
        <source>答题表情</source>
        <translation>Answer face</translation>
    </message>
    <message>
        <source>空白，答题后显示笑脸或哭脸</source>
        <translation>Blank: a happy or a sad face shows once you answer</translation>
    </message>
    <message>
        <source>Zorbanix 标志</source>
        <translation>Zorbanix logo</translation>
    </message>
    <message>
        <source>旋转的四花色罗盘</source>
        <translation>Turning compass of the four suits</translation>
    </message>
    <message>
        <source>牌桌</source>
        <translation>Card table</translation>
    </message>
    <message>
        <source>第一步结果：%1</source>
        <translation>Result of step 1: %1</translation>
    </message>
    <message>
        <source>第二步结果：%1</source>
        <translation>Result of step 2: %1</translation>
    </message>
    <message>
        <source>第三步结果：%1</source>
        <translation>Result of step 3: %1</translation>
    </message>
</context>
<context>
    <name>TableHints</name>
    <message>
        <source>已经凑成 24 了</source>
        <translation>That makes 24 already</translation>
    </message>
    <message>
        <source>最后一步可以凑成 </source>
        <translation>Finish with </translation>
    </message>
    <message>
        <source>下一步：</source>
        <translation>Next step: </translation>
    </message>
    <message>
        <source>这样凑不成 24 了，请撤销或重置</source>
        <translation>24 can no longer be made: undo a step or start over</translation>
    </message>
</context>
<context>
    <name>TablePlay</name>
    <message>
        <source>因为已经显示了完整解法，本题答对不计入成绩</source>
        <translation>Right, but not counted: the whole solution was shown</translation>
    </message>
</context>
<context>
    <name>TemplateDialog</name>
    <message>
        <source>Zorbanix 图标</source>
        <translation>Zorbanix icon</translation>
    </message>
</context>
<context>
    <name>ThinkingClockLabel</name>
    <message>
        <source>暂停 %1 秒</source>
        <translation>Paused: %1 s</translation>
    </message>
    <message>
        <source>用时 %.1f 秒</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>思考用时</source>
        <translation>Thinking time</translation>
    </message>
</context>
<context>
    <name>ThinkingTimeText</name>
    <message>
        <source>用时 %.1f 秒</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>用时 %.1f 秒（玩家中位数 %.1f 秒）</source>
        <translation>Time: %1 s (players&apos; median: %2 s)</translation>
    </message>
</context>
<context>
    <name>TimedRoundDialog</name>
    <message>
        <source>限时赛</source>
        <translation>Timed round</translation>
    </message>
    <message>
        <source>时  长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>1 分钟(&amp;1)</source>
        <translation>&amp;1 minute</translation>
    </message>
    <message>
        <source>3 分钟(&amp;3)</source>
        <translation>&amp;3 minutes</translation>
    </message>
    <message>
        <source>5 分钟(&amp;5)</source>
        <translation>&amp;5 minutes</translation>
    </message>
    <message>
        <source>难  度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>初级(&amp;E)</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>中级(&amp;M)</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>高级(&amp;A)</source>
        <translation>H&amp;ard</translation>
    </message>
    <message>
        <source>开始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
