// A call through an entry whose function is not found yet comes to veltrane_lazy_load_and_jump from the
// entry's stub, with the entry's library in r10 and its index in r11 (registers that carry no
// arguments). The argument registers (and al, the vector count of a variadic call) are kept while the
// function is found, then the call goes on to it as it came: same arguments, same stack, same return
// address. 136 bytes hold xmm0-7 and align the stack for the call.
asm(R"(
	.pushsection .text
	.globl	veltrane_lazy_load_and_jump
	.hidden	veltrane_lazy_load_and_jump
	.type	veltrane_lazy_load_and_jump, @function
veltrane_lazy_load_and_jump:
	.cfi_startproc
	pushq	%rdi
	.cfi_adjust_cfa_offset 8
	pushq	%rsi
	.cfi_adjust_cfa_offset 8
	pushq	%rdx
	.cfi_adjust_cfa_offset 8
	pushq	%rcx
	.cfi_adjust_cfa_offset 8
	pushq	%r8
	.cfi_adjust_cfa_offset 8
	pushq	%r9
	.cfi_adjust_cfa_offset 8
	pushq	%rax
	.cfi_adjust_cfa_offset 8
	pushq	%r11
	.cfi_adjust_cfa_offset 8
	subq	$136, %rsp
	.cfi_adjust_cfa_offset 136
	movdqu	%xmm0, 0(%rsp)
	movdqu	%xmm1, 16(%rsp)
	movdqu	%xmm2, 32(%rsp)
	movdqu	%xmm3, 48(%rsp)
	movdqu	%xmm4, 64(%rsp)
	movdqu	%xmm5, 80(%rsp)
	movdqu	%xmm6, 96(%rsp)
	movdqu	%xmm7, 112(%rsp)
	movq	%r10, %rdi
	movq	%r11, %rsi
	call	veltrane_lazy_resolve
	movq	%rax, 136(%rsp)
	movdqu	0(%rsp), %xmm0
	movdqu	16(%rsp), %xmm1
	movdqu	32(%rsp), %xmm2
	movdqu	48(%rsp), %xmm3
	movdqu	64(%rsp), %xmm4
	movdqu	80(%rsp), %xmm5
	movdqu	96(%rsp), %xmm6
	movdqu	112(%rsp), %xmm7
	addq	$136, %rsp
	.cfi_adjust_cfa_offset -136
	popq	%r11
	.cfi_adjust_cfa_offset -8
	popq	%rax
	.cfi_adjust_cfa_offset -8
	popq	%r9
	.cfi_adjust_cfa_offset -8
	popq	%r8
	.cfi_adjust_cfa_offset -8
	popq	%rcx
	.cfi_adjust_cfa_offset -8
	popq	%rdx
	.cfi_adjust_cfa_offset -8
	popq	%rsi
	.cfi_adjust_cfa_offset -8
	popq	%rdi
	.cfi_adjust_cfa_offset -8
	jmpq	*%r11
	.cfi_endproc
	.size	veltrane_lazy_load_and_jump, .-veltrane_lazy_load_and_jump
	.popsection
)");
